#pragma once

// The world's private state, shared by the engine's own sources only.

#include "Platform/Engine/World.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
    std::vector<GameObject*> roots;
};

struct RoutineState {
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle top;
    Routine::Handle leaf;
    WaitRequest wait;
    std::int64_t issuedFrame = 0;
    double remaining = 0.0;
    bool endOfFrameDone = false; // the end-of-frame step of the issuing frame has passed
    bool running = false;
    bool finished = false;
};

struct LoadHook {
    std::string name;
    std::function<void()> hook;
    LoadHookPhase phase;
};

struct PendingSceneLoad {
    // Shared ownership lets an operation outlive its entry in the queue for whoever else holds it.
    std::shared_ptr<AsyncOperation> operation;
};

// Every object, scene, routine and registration of the world.
struct WorldContents {
    // Ownership of every scene object; `objectIndex` finds an object's entry for O(1) removal.
    std::vector<std::unique_ptr<GameObject>> objects;
    // Positions go stale when an entry moves, so a removal that shifts or swaps objects must
    // update the moved entry's index too.
    std::unordered_map<const GameObject*, std::size_t> objectIndex;
    std::vector<std::unique_ptr<DataAsset>> assets;

    std::vector<SceneData> scenes; // index 0 is the kept scene
    int activeScene = 0;
    int nextSceneHandle = 1;

    std::vector<Component*> frameComponents;
    bool frameComponentsDirty = false;
    std::vector<Ref<Component>> pendingStart;

    std::vector<Ref<Object>> pendingDestroy;

    // Each record has its own allocation, so currentRoutine stays valid when starting another
    // routine makes this vector grow.
    std::vector<std::unique_ptr<RoutineState>> routines;
    std::uint64_t nextRoutineId = 1;
    RoutineState* currentRoutine = nullptr;
    bool endOfFrameStepPassed = false;

    int buildDepth = 0;
    std::vector<Ref<GameObject>> buildRoots;

    std::map<std::string, SceneManager::Builder> sceneBuilders;
    std::map<std::string, int> sceneLoadFrames;
    std::deque<PendingSceneLoad> sceneLoads;

    std::map<std::string, Resources::TemplateBuilder> templates;
    std::map<std::string, Texture2D> textures;

    std::vector<LoadHook> loadHooks;
    bool loadHooksRan = false;

    std::uint64_t nextInstanceId = 1;
    double fixedAccumulator = 0.0;
};

WorldContents& Contents();
std::vector<Subsystem*>& Subsystems();

SceneData* FindScene(int handle);
SceneData& KeptScene();
SceneData& ActiveSceneData();

} // namespace Engine::detail
