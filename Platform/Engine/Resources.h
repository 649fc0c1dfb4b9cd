#pragma once

#include "Platform/Engine/DataAsset.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Texture2D.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Transform;

// A reference to a registered object template.
struct Prefab {
    std::string name;
    bool IsValid() const { return !name.empty(); }
};

// Object templates and data assets by name. A template is a builder function that makes a fresh
// hierarchy; instantiating wakes the copy during the call, once it is fully built.
class Resources {
public:
    using TemplateBuilder = std::function<GameObject&()>;

    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    // Null with an error logged when no template has that name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr)
    {
        return Instantiate(prefab.name, parent);
    }

    // Texture resources by name (the texture's own).
    static void AddTexture(const Texture2D& texture);
    static std::optional<Texture2D> LoadTexture(const std::string& name);

    // Loads (constructs and enables) a data asset under a name; the world owns it.
    template <typename T, typename... Args>
    static T& AddAsset(const std::string& name, Args&&... args)
    {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *asset;
        asset->SetName(name);
        StoreAsset(std::move(asset));
        return ref;
    }

    template <typename T>
    static T* Load(const std::string& name)
    {
        for (DataAsset* asset : AllAssets()) {
            if (asset->name() == name) {
                if (auto* typed = dynamic_cast<T*>(asset)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    template <typename T>
    static std::vector<T*> FindAssetsOfType()
    {
        std::vector<T*> out;
        for (DataAsset* asset : AllAssets()) {
            if (auto* typed = dynamic_cast<T*>(asset)) {
                out.push_back(typed);
            }
        }
        return out;
    }

private:
    static void StoreAsset(std::unique_ptr<DataAsset> asset);
    static std::vector<DataAsset*> AllAssets();
};

} // namespace Engine
