#include "Project/Scripts/Core/AssetManager.h"

Engine::GameObject* AssetManager::GetShowcaseCharacter(const std::string& assetName) const
{
    const auto it = _showcaseCharactersDict.find(assetName);
    return it != _showcaseCharactersDict.end() ? it->second.get() : nullptr;
}

void AssetManager::DestroyShowcaseCharacter()
{
    StopAllCoroutines();
    for (auto& [name, model] : _showcaseCharactersDict) {
        if (Engine::GameObject* live = model.get()) {
            Engine::Object::Destroy(live);
        }
    }
    _showcaseCharactersDict.clear();
}
