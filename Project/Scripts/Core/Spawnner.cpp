#include "Project/Scripts/Core/Spawnner.h"

#include "Project/Scripts/Obstacles/QuadraticCurve.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>

void Spawnner::Awake() { _instance.Reset(this); }

void Spawnner::OnDestroy()
{
    // Effects and curves may have been handed to other parents (abilities ride on the runner), so
    // they are not sure to go with this object; pooled copies and bosses stay its children.
    for (auto& [key, effect] : _vfxPrefabs) {
        if (effect) {
            Engine::Object::Destroy(effect.get());
        }
    }
    for (auto& [key, curve] : _curvePrefabs) {
        if (curve) {
            Engine::Object::Destroy(&curve->gameObject());
        }
    }
    _vfxPrefabs.clear();
    _curvePrefabs.clear();
    if (_instance.get() == this) {
        _instance.Reset();
    }
}

Engine::GameObject* Spawnner::MakeCopy(const Engine::Prefab& prefab)
{
    if (!prefab.IsValid() || !Engine::Resources::HasTemplate(prefab.name)) {
        return nullptr;
    }
    return Engine::Resources::Instantiate(prefab, &transform());
}

Engine::GameObject* Spawnner::FromDesignList(const std::vector<PrefabData>& data, const std::string& key)
{
    const auto entry = std::find_if(data.begin(), data.end(), [&key](const PrefabData& d) { return d.name == key; });
    return entry != data.end() ? MakeCopy(entry->prefab) : nullptr;
}

Engine::GameObject* Spawnner::GetPoolPrefab(const std::string& key, const Engine::Prefab& prefab)
{
    auto& pool = _allPrefabs[key];
    // A copy destroyed elsewhere (it went with a new parent) is no longer part of the pool.
    std::erase_if(pool, [](const Engine::Ref<Engine::GameObject>& copy) { return !copy; });
    for (const auto& copy : pool) {
        if (!copy->activeSelf()) {
            return copy.get();
        }
    }
    Engine::GameObject* copy = MakeCopy(prefab);
    if (copy == nullptr) {
        if (pool.empty()) {
            _allPrefabs.erase(key);
        }
        Engine::Debug::LogError("PrefabData not found for key : " + key);
        return nullptr;
    }
    pool.emplace_back(copy);
    return copy;
}

Engine::GameObject* Spawnner::GetBossPrefab(const std::string& key, const Engine::Prefab& prefab)
{
    // A stored object that was destroyed with a new parent is made again.
    if (auto found = _bossPrefabs.find(key); found != _bossPrefabs.end() && found->second) {
        return found->second.get();
    }
    Engine::GameObject* copy = MakeCopy(prefab);
    if (copy == nullptr) {
        Engine::Debug::LogError("BossPrefabData not found for key : " + key);
        return nullptr;
    }
    _bossPrefabs[key].Reset(copy);
    return copy;
}

Engine::GameObject* Spawnner::GetVfxPrefab(const std::string& key)
{
    // An ability object destroyed with the runner is made again for the next run.
    if (auto found = _vfxPrefabs.find(key); found != _vfxPrefabs.end() && found->second) {
        return found->second.get();
    }
    Engine::GameObject* copy = FromDesignList(vfxPrefabData, key);
    if (copy == nullptr) {
        Engine::Debug::LogError("VfxData not found for key : " + key);
        return nullptr;
    }
    _vfxPrefabs[key].Reset(copy);
    return copy;
}

QuadraticCurve* Spawnner::GetCurvePrefab(const std::string& key)
{
    if (auto found = _curvePrefabs.find(key); found != _curvePrefabs.end() && found->second) {
        return found->second.get();
    }
    Engine::GameObject* copy = FromDesignList(curvePrefabData, key);
    QuadraticCurve* curve = copy != nullptr ? copy->GetComponent<QuadraticCurve>() : nullptr;
    if (curve == nullptr) {
        if (copy != nullptr) {
            Engine::Object::Destroy(copy);
        }
        Engine::Debug::LogError("CurveData not found for key : " + key);
        return nullptr;
    }
    _curvePrefabs[key].Reset(curve);
    return curve;
}

std::size_t Spawnner::PoolSize(const std::string& key) const
{
    const auto pool = _allPrefabs.find(key);
    if (pool == _allPrefabs.end()) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(pool->second.begin(), pool->second.end(),
                                                  [](const auto& copy) { return static_cast<bool>(copy); }));
}
