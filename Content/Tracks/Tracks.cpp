#include "Content/Content.h"

#include "Content/Pickups/Pickups.h"
#include "Content/TrackObjects/TrackObjects.h"
#include "Content/Tracks/RunEffects.h"
#include "Content/Tracks/EmbeddedTrack.h"
#include "Content/Tracks/TrackLoader.h"

#include "Project/Scripts/Core/LevelClient.h"
#include "Project/Scripts/Core/Portal.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/World.h"

#include <string>
#include <vector>

namespace Content {

namespace {

// The effects the run shows by key; each is one shared, inactive object in the level's pools.
const char* const runEffects[] = {"DustEffect",
                                  "CollisionEffect",
                                  "Kick",
                                  "Punch",
                                  "Jump",
                                  "JumpEffect",
                                  "DashLeft",
                                  "DashRight",
                                  "PortalEffect",
                                  "SmokeTransition",
                                  "CinematicLandingEffect"};

// How far behind the runner the witch's portal keeps during the chase.
constexpr float PortalDistance = 4.0f;

} // namespace

void RegisterRunEffects()
{
    for (const char* key : runEffects) {
        if (Engine::Resources::HasTemplate(key)) {
            continue;
        }
        const std::string name = key;
        Engine::Resources::RegisterTemplate(name, [name]() -> Engine::GameObject& {
            Engine::GameObject& go = Engine::GameObject::Create(name);
            go.SetActive(false);
            if (name == "PortalEffect") {
                go.AddComponent<Portal>().distance = PortalDistance;
            }
            return go;
        });
    }
    if (Engine::Resources::Load<SpawnData>("SpawnData") == nullptr) {
        Engine::Resources::AddAsset<SpawnData>("SpawnData").blackWitch = {"BlackWitch"};
    }
}

std::vector<PrefabData> RunEffectEntries()
{
    std::vector<PrefabData> entries;
    for (const char* key : runEffects) {
        entries.push_back({key, {key}});
    }
    return entries;
}

namespace {

// Every level scene gets pools of its own: a replay loads the scene again, so bosses start from
// full health and effects or ability objects that went with the last runner are made anew.
void AddLevelPools()
{
    if (Engine::World::FindObjectOfType<LevelClient>(true) == nullptr || Spawnner::Instance() != nullptr) {
        return;
    }
    Engine::GameObject& go = Engine::GameObject::Create("Spawnner");
    go.SetActive(false);
    auto& pools = go.AddComponent<Spawnner>();
    pools.spawnData.Reset(Engine::Resources::Load<SpawnData>("SpawnData"));
    pools.vfxPrefabData = RunEffectEntries();
    for (const PrefabData& entry : AbilityAndPickupEffects()) {
        pools.vfxPrefabData.push_back(entry);
    }
    pools.curvePrefabData = LaneCurves();
    go.SetActive(true);
}

} // namespace

void RegisterTracks()
{
    for (const EmbeddedTrack& file : EmbeddedTracks()) {
        TrackLoader::Register(TrackLoader::Parse(file.fileName, file.text));
    }
    RegisterRunEffects();
    Engine::SceneManager::sceneLoaded.Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() != "Home") {
            AddLevelPools();
        }
    });
}

} // namespace Content
