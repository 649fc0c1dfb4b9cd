#pragma once

#include "CrossPromotions/Scripts/GameData.h"
#include "CrossPromotions/Scripts/Placement.h"

#include "Platform/Engine/Json.h"

#include <memory>
#include <vector>

namespace QVR::CrossPromotions {

// The parsed promotion catalogue.
class MetaData {
public:
    static constexpr const char* SupportedVersion = "1.0";
    static inline const std::string promosPath = "promos/";

    int plugin_version = 0;
    std::vector<Placement> Placements;
    std::vector<Placement> PlacementsPortrait;
    std::vector<std::shared_ptr<GameData>> GamesData;

    // The catalogue, or null (logged) when its version is not exactly the text "1.0" (the stored copy
    // is then flushed) or it cannot be read.
    static std::shared_ptr<MetaData> Parse(const Engine::Json& json);

    // One T per element, in order, each reading its element.
    template <typename T>
    static std::vector<T> ParseArray(const Engine::Json& array)
    {
        std::vector<T> items;
        if (!array.is_array()) {
            return items;
        }
        for (const auto& element : array) {
            T item;
            item.Parse(element);
            items.push_back(std::move(item));
        }
        return items;
    }

private:
    // Gives two games' media that would share a file name (different addresses ending alike) names
    // of their own.
    void SeparateMediaFiles();
};

} // namespace QVR::CrossPromotions
