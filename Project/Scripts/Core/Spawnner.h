#pragma once

#include "Project/Scripts/Core/PrefabData.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <map>
#include <string>
#include <vector>

class SpawnData;

// The registry of reusable scene objects by text key. So far it keeps the one shared effect object
// per effect key and the one object per boss key; the pools of interchangeable copies and the
// flight curves come with the thrown objects and the bosses.
class Spawnner : public Engine::Component {
public:
    // The last Spawnner to wake.
    static Spawnner* Instance() { return _instance.get(); }

    // The bosses' attack data (design data).
    Engine::Ref<SpawnData> spawnData;
    // Effect templates by name (design data).
    std::vector<PrefabData> vfxPrefabData;

    // The one object of a boss key, made from `prefab` under this object on first use; null with
    // the error "BossPrefabData not found for key : <key>" when it cannot be made.
    Engine::GameObject* GetBossPrefab(const std::string& key, const Engine::Prefab& prefab);
    // The one effect object of a key, made on first use from the first entry of vfxPrefabData with
    // exactly that name; null with the error "VfxData not found for key : <key>" when none has it.
    Engine::GameObject* GetVfxPrefab(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<Spawnner> _instance;

    std::map<std::string, Engine::Ref<Engine::GameObject>> _vfxPrefabs;
    std::map<std::string, Engine::Ref<Engine::GameObject>> _bossPrefabs;
};
