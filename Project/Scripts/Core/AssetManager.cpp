#include "Project/Scripts/Core/AssetManager.h"

#include "Project/Scripts/ScriptableObjects/AssetData.h"

#include "Platform/Engine/Addressables/AsyncOperationHandle.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

Engine::Routine AssetManager::LoadShowcaseCharacters(std::string assetName)
{
    if (_showcaseCharactersDict.contains(assetName)) {
        co_return;
    }
    // An empty entry: a second request while this one loads does not load again.
    _showcaseCharactersDict[assetName] = Engine::Ref<Engine::GameObject>();
    const AssetData* entry = nullptr;
    for (const Engine::Ref<AssetData>& candidate : characters) {
        if (candidate && candidate->assetName == assetName) {
            entry = candidate.get();
            break;
        }
    }
    Engine::Prefab showcase;
    if (entry != nullptr && entry->assetShowcasePrefab.IsValid()) {
        showcase = entry->assetShowcasePrefab;
    } else if (entry != nullptr && entry->assetReferenceShowcasePrefab.RuntimeKeyIsValid()) {
        Engine::AddressableAssets::AssetReference reference = entry->assetReferenceShowcasePrefab;
        auto load = reference.LoadAssetAsync<Engine::Prefab>();
        co_await Engine::WaitUntil([load] { return load.IsDone(); });
        if (load.Status() == Engine::AddressableAssets::AsyncOperationStatus::Succeeded) {
            showcase = load.Result();
        }
    }
    Engine::GameObject* model = showcase.IsValid() ? Engine::Resources::Instantiate(showcase) : nullptr;
    if (model == nullptr) {
        Engine::Debug::LogWarning("No showcase model for " + assetName);
        _showcaseCharactersDict.erase(assetName);
        co_return;
    }
    // Under the manager, keeping the template's world placement.
    model->transform().SetParent(&transform(), true);
    model->SetActive(false);
    _showcaseCharactersDict[assetName].Reset(model);
}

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
