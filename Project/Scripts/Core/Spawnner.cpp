#include "Project/Scripts/Core/Spawnner.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

void Spawnner::Awake() { _instance.Reset(this); }

void Spawnner::OnDestroy()
{
    // Effect objects may have been handed to other parents (abilities ride on the runner).
    for (auto& [key, effect] : _vfxPrefabs) {
        if (effect) {
            Engine::Object::Destroy(effect.get());
        }
    }
    _vfxPrefabs.clear();
    if (_instance.get() == this) {
        _instance.Reset();
    }
}

Engine::GameObject* Spawnner::GetBossPrefab(const std::string& key, const Engine::Prefab& prefab)
{
    // A stored object that was destroyed with its new parent is made again.
    if (auto found = _bossPrefabs.find(key); found != _bossPrefabs.end() && found->second) {
        return found->second.get();
    }
    Engine::GameObject* copy =
        prefab.IsValid() && Engine::Resources::HasTemplate(prefab.name) ? Engine::Resources::Instantiate(prefab, &transform())
                                                                         : nullptr;
    if (copy == nullptr) {
        Engine::Debug::LogError("BossPrefabData not found for key : " + key);
        return nullptr;
    }
    _bossPrefabs[key].Reset(copy);
    return copy;
}

Engine::GameObject* Spawnner::GetVfxPrefab(const std::string& key)
{
    if (auto found = _vfxPrefabs.find(key); found != _vfxPrefabs.end() && found->second) {
        return found->second.get();
    }
    for (const PrefabData& data : vfxPrefabData) {
        if (data.name != key) {
            continue;
        }
        Engine::GameObject* copy = Engine::Resources::Instantiate(data.prefab, &transform());
        if (copy == nullptr) {
            break;
        }
        _vfxPrefabs[key].Reset(copy);
        return copy;
    }
    Engine::Debug::LogError("VfxData not found for key : " + key);
    return nullptr;
}
