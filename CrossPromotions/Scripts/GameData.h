#pragma once

#include "CrossPromotions/Scripts/IJsonParsable.h"

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Texture2D.h"

#include <memory>
#include <optional>
#include <string>

namespace QVR::CrossPromotions {

// One promoted game of the catalogue and its media, cached once under "promos/".
class GameData : public IJsonParsable {
public:
    std::string packageId;
    std::string downloadUrl;
    std::string videoUrl;
    std::string imageUrl;
    // Under the data folder: "promos/" + a file name taken from the address (see MediaName).
    std::string videoPath;
    std::string imagePath;
    std::optional<Engine::Texture2D> imageTexture;

    void Parse(const Engine::Json& json) override;

    bool IsVideoCached() const;
    bool IsImageCached() const { return imageTexture.has_value(); }

    // Downloads what is missing and loads the picture; ends once both are as good as they get.
    static Engine::Routine CacheAsync(std::shared_ptr<GameData> game);

    // The file name for a media address: its last segment without query or fragment, as long as that
    // is a plain file name; otherwise (".", "..", empty, a backslash or a drive) a name made from a
    // hash of the whole address, so nothing from the catalogue can reach outside "promos/".
    static std::string MediaName(const std::string& url);
    // A name from a hash of the address, kept beside the plain name so two addresses that end alike
    // do not share one file.
    static std::string HashedName(const std::string& url, const std::string& plainName);
};

} // namespace QVR::CrossPromotions
