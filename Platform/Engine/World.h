#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/DataAsset.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace detail {
struct RoutineState;
}

// A piece of the engine that takes a slot in the frame (physics, tweens, animation). Registered once
// for the process; Reset is called with the world's.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void FixedStep(float dt) { (void)dt; }
    virtual void TweenStep() {}
    virtual void AnimationStep() {}
    virtual void Reset() {}
};

enum class LoadHookPhase { BeforeSceneLoad, AfterSceneLoad };

// The world: every object, the frame driver and the only place that knows the frame order.
//
// Life cycle of a component:
//  - Awake, then OnEnable (when enabled), run when its object is active in the hierarchy: during
//    AddComponent, at the end of a scene or template build, or when the object is activated later
//    (Awake once, OnEnable at every activation).
//  - Start runs once, before the component's first frame step (at the start of the next frame).
//  - OnDisable when the component is disabled or its object leaves the active hierarchy; its routines
//    end when the object is deactivated or destroyed.
//  - Destroy is deferred to the end of the frame: OnDisable (if enabled), OnDestroy (if awoken),
//    then the object goes and every Ref to it reads empty.
//  - OnApplicationPause (both directions) and OnApplicationQuit reach every live component.
//  - An exception from any callback is caught and logged and ends only that callback.
//
// One frame, in order: time and input advance; pending Starts; fixed steps (FixedUpdate, then each
// subsystem's FixedStep with its trigger contacts); pending Starts again; Update; routines (next
// frame, seconds, real seconds, wait-until); tweens; animation with the root-motion callback;
// LateUpdate; end-of-frame routines; deferred destroys; scene loads that are due.
class World {
public:
    // Steps one frame of `realDeltaTime` seconds of real time.
    static void Step(float realDeltaTime);
    static void StepFrames(int frames, float realDeltaTime);
    // Steps frames until `seconds` of real time have passed (at least one frame).
    static void StepSeconds(double seconds, float realDeltaTime);
    static bool InFrame() { return inFrame_; }

    // Runs the load-time hooks (once per world) and loads the first scene.
    static void Boot(const std::string& firstScene);
    static void RegisterLoadHook(const std::string& name, std::function<void()> hook,
                                 LoadHookPhase phase = LoadHookPhase::BeforeSceneLoad);
    static std::vector<std::string> LoadHookNames();

    static void SetApplicationPause(bool paused);
    static void Quit();
    static bool IsQuitting() { return quitting_; }

    // Drops every object, asset, registration and routine, then puts back the process state that
    // Engine::ProcessState lists (the game's, the framework's, then time, input and the rest of the
    // engine's): a fresh process, for tests. The preferences file stays on disk.
    static void Reset();

    // Moves on whenever the hierarchy changes: an object made, destroyed, renamed, re-parented or
    // reordered, a component added or removed. What is kept from the hierarchy checks it.
    static std::uint64_t HierarchyEpoch() { return hierarchyEpoch_; }

    static void AddSubsystem(Subsystem& subsystem);
    // Each subsystem registered so far, in its frame order; an entry of the engine's process state.
    static void ResetSubsystems();

    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> out;
        VisitComponents(
            includeInactive,
            [](Component& c, void* context) {
                if (T* typed = ComponentCast<T>(&c)) {
                    static_cast<std::vector<T*>*>(context)->push_back(typed);
                }
                return false;
            },
            &out);
        return out;
    }

    // The first in hierarchy order; the search stops there.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false)
    {
        T* found = nullptr;
        VisitComponents(
            includeInactive,
            [](Component& c, void* context) {
                T* typed = ComponentCast<T>(&c);
                *static_cast<T**>(context) = typed;
                return typed != nullptr;
            },
            &found);
        return found;
    }

    static void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit);
    // Visits the components in hierarchy order (loaded scenes in load order, then the kept scene)
    // until `visit` answers true, which it answers then too. `visit` must not change the world.
    static bool VisitComponents(bool includeInactive, bool (*visit)(Component&, void*), void* context);
    static std::vector<GameObject*> AllGameObjects(bool includeInactive = true);
    // The first scene root, in hierarchy order, for which `match` answers true.
    static GameObject* FindRoot(bool (*match)(GameObject&, void*), void* context);
    static std::size_t LiveObjectCount();

private:
    friend class Object;
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class Resources;
    friend class SceneManager;
    friend class Scene;

    static void HierarchyChanged() { ++hierarchyEpoch_; }

    // The steps of the life cycle above, shared by the engine's own sources.
    static void Safe(const char* step, Object* context, const std::function<void()>& call);
    static void WakeComponent(Component& c);
    static void WakeHierarchy(GameObject& go);
    static void SetHierarchyFlag(GameObject& go, bool parentActive, std::vector<GameObject*>& turnedOn,
                                 std::vector<GameObject*>& turnedOff);
    static void RecomputeActive(GameObject& go);
    static void StopRoutinesOf(const Component& c);
    static void StopRoutinesOf(const GameObject& go);
    static void ForgetFrameComponent(Component* c);
    static void DestroyComponentNow(Component& c);
    static void DestroyGameObjectNow(GameObject& go);
    static void DestroyNow(Object* object);
    static void BeginBuild();
    static void EndBuild();
    static void AddRoot(GameObject& go, int sceneHandle);
    static void RemoveRoot(GameObject& go);
    static void LoadSceneNow(const std::string& name);
    static bool Due(detail::RoutineState& r, WaitKind slot);
    static void Resume(detail::RoutineState& r);
    static void SweepRoutines();
    static void RunRoutines(WaitKind slot);
    static void RunPendingStarts();
    template <typename Fn>
    static void ForEachFrameComponent(const char* name, Fn step);
    static void CompactFrameComponents();
    static void ProcessDestroys();
    static void AdvanceSceneLoads();
    static void VisitHierarchy(GameObject& go, bool includeInactive, const std::function<void(Component&)>& visit);
    static bool VisitHierarchy(GameObject& go, bool includeInactive, bool (*visit)(Component&, void*), void* context);
    static void CollectObjects(GameObject& go, bool includeInactive, std::vector<GameObject*>& out);
    static std::vector<GameObject*> RootsInOrder();

    static inline bool inFrame_ = false;
    static inline bool quitting_ = false;
    static inline std::uint64_t hierarchyEpoch_ = 1;
};

} // namespace Engine
