#pragma once

#include "Project/Scripts/Core/PrefabData.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class QuadraticCurve;
class SpawnData;

// The registry of reusable scene objects by text key: pools of interchangeable copies, one shared
// effect object per effect key, one flight curve per lane key and one object per boss key. It never
// decides what appears in a run; callers activate, place and deactivate what they get. Everything
// it makes is a child of its own object and lives as long as it does: each level scene carries its
// own Spawnner, so a replay (which loads the level scene again) starts with fresh bosses, effects
// and pools, while within one run the stores fill lazily and are reused.
class Spawnner : public Engine::Component {
public:
    // The last Spawnner to wake; null once it is gone.
    static Spawnner* Instance() { return _instance.get(); }

    // The bosses' attack data (design data).
    Engine::Ref<SpawnData> spawnData;
    // Effect templates by name (design data).
    std::vector<PrefabData> vfxPrefabData;
    // Flight-curve templates by lane name (design data).
    std::vector<PrefabData> curvePrefabData;

    // A free copy for the pool `key`: its first inactive copy in creation order, else a new copy of
    // `prefab` as created (active like the template). The caller activates it and deactivates it to
    // give it back. Null with the error "PrefabData not found for key : <key>" when no copy can be made.
    Engine::GameObject* GetPoolPrefab(const std::string& key, const Engine::Prefab& prefab);
    // The same, answering the copy's component of type T (null when it has none).
    template <typename T>
    T* GetPoolPrefab(const std::string& key, const Engine::Prefab& prefab)
    {
        Engine::GameObject* copy = GetPoolPrefab(key, prefab);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
    // The one object of a boss key, made from `prefab` on first use; null with the error
    // "BossPrefabData not found for key : <key>" when it cannot be made.
    Engine::GameObject* GetBossPrefab(const std::string& key, const Engine::Prefab& prefab);
    // The one effect object of a key, made on first use from the first entry of vfxPrefabData with
    // exactly that name; null with the error "VfxData not found for key : <key>" when none has it.
    Engine::GameObject* GetVfxPrefab(const std::string& key);
    // The one curve of a key, from curvePrefabData as above; null with the error
    // "CurveData not found for key : <key>".
    QuadraticCurve* GetCurvePrefab(const std::string& key);

    // Live copies in the pool `key`, free or in use.
    std::size_t PoolSize(const std::string& key) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A copy of `prefab` under this object, or null when no template has its name.
    Engine::GameObject* MakeCopy(const Engine::Prefab& prefab);
    // A copy of the first entry of `data` named exactly `key`; null when none has that name.
    Engine::GameObject* FromDesignList(const std::vector<PrefabData>& data, const std::string& key);

    static inline Engine::Ref<Spawnner> _instance;

    std::map<std::string, std::vector<Engine::Ref<Engine::GameObject>>> _allPrefabs;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _vfxPrefabs;
    std::map<std::string, Engine::Ref<QuadraticCurve>> _curvePrefabs;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _bossPrefabs;
};
