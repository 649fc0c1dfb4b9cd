/*
 * Stores templates, textures and data assets in the world's Contents() and hands them out by name
 * or as a list. Instantiate runs a registered builder between World::BeginBuild and
 * World::EndBuild, parenting the result before the build ends. Data assets are stored first and
 * woken afterwards.
 */
#include "Platform/Engine/Resources.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/WorldState.h"

namespace Engine {

using namespace detail;

void Resources::RegisterTemplate(const std::string& name, TemplateBuilder builder)
{
    // Registering a name again replaces its earlier builder.
    Contents().templates[name] = std::move(builder);
}

void Resources::AddTexture(const Texture2D& texture) { Contents().textures[texture.name()] = texture; }

std::optional<Texture2D> Resources::LoadTexture(const std::string& name)
{
    const auto found = Contents().textures.find(name);
    return found != Contents().textures.end() ? std::optional<Texture2D>(found->second) : std::nullopt;
}

bool Resources::HasTemplate(const std::string& name) { return Contents().templates.count(name) != 0; }

GameObject* Resources::Instantiate(const std::string& name, Transform* parent)
{
    auto found = Contents().templates.find(name);
    if (found == Contents().templates.end()) {
        Debug::LogError("The template '" + name + "' you want to instantiate is null.");
        return nullptr;
    }
    GameObject* made = nullptr;
    World::BeginBuild();
    // Catching here lets EndBuild still run after a throw, keeping the pair balanced. A builder
    // that throws gives a null result; if SetParent throws, the object already made is still
    // returned.
    try {
        made = &found->second();
        if (parent != nullptr) {
            made->transform().SetParent(parent, false);
        }
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    World::EndBuild();
    return made;
}

void Resources::StoreAsset(std::unique_ptr<DataAsset> asset)
{
    // Taken before the move, which leaves asset null.
    DataAsset* raw = asset.get();
    Contents().assets.push_back(std::move(asset));
    World::Safe("Awake", raw, [raw] { raw->Awake(); });
    World::Safe("OnEnable", raw, [raw] { raw->OnEnable(); });
}

std::vector<DataAsset*> Resources::AllAssets()
{
    std::vector<DataAsset*> out;
    for (auto& asset : Contents().assets) {
        out.push_back(asset.get());
    }
    return out;
}

} // namespace Engine
