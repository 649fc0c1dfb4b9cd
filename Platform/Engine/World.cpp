/*
 * Runs the simulated engine: it owns scenes, objects and routines, and drives their callbacks
 * frame by frame. Step is the heart: it advances time, starts new components, runs fixed steps,
 * updates, routines and subsystems, then carries out queued destroys and scene loads. All of it
 * works on the one WorldContents returned by Contents(). Callbacks may create or destroy nearly
 * anything, so loops here work on moved-out lists, Refs or indexes, and removal from shared lists
 * is often a mark that a later sweep completes.
 */
#include "Platform/Engine/World.h"

#include "Platform/Engine/ComponentList.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/ProcessState.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/WorldState.h"

#include <algorithm>

namespace Engine {

namespace detail {

namespace {
// Seconds by which a wait, a fixed step or StepSeconds may come early. A one-second wait whose
// frame times add up to 0.99995 ends on that frame and not one later.
constexpr double WaitTolerance = 1e-4;
}

WorldContents& Contents()
{
    static WorldContents contents;
    return contents;
}

std::vector<Subsystem*>& Subsystems()
{
    // Pointers are not owned: a registered subsystem has to outlive its use here. They are stepped
    // in order of registration.
    static std::vector<Subsystem*> subsystems;
    return subsystems;
}

SceneData* FindScene(int handle)
{
    for (auto& scene : Contents().scenes) {
        if (scene.handle == handle) {
            return &scene;
        }
    }
    return nullptr;
}

// Keeps the scene for persistent objects at the front of the list, making it on first use. The
// insertion can move the other entries, so a SceneData reference taken before this call may no
// longer hold.
SceneData& KeptScene()
{
    auto& scenes = Contents().scenes;
    if (scenes.empty() || scenes.front().handle != Scene::KeptHandle) {
        SceneData kept;
        kept.handle = Scene::KeptHandle;
        kept.name = "DontDestroyOnLoad";
        kept.loaded = true;
        scenes.insert(scenes.begin(), std::move(kept));
    }
    return scenes.front();
}

SceneData& ActiveSceneData()
{
    auto& state = Contents();
    // Done before the lookup, so that inserting the kept scene can't disturb the reference
    // returned below.
    KeptScene();
    if (SceneData* active = FindScene(state.activeScene)) {
        return *active;
    }
    // Objects made before any scene load live in an untitled scene, as in a fresh editor scene.
    SceneData untitled;
    untitled.handle = state.nextSceneHandle++;
    untitled.loaded = true;
    state.scenes.push_back(std::move(untitled));
    state.activeScene = state.scenes.back().handle;
    return state.scenes.back();
}

} // namespace detail

using namespace detail;

// Runs a callback and logs whatever it throws, so one failing component doesn't stop the rest of
// the frame or leave a teardown half done.
void World::Safe(const char* step, Object* context, const std::function<void()>& call)
{
    try {
        call();
    } catch (...) {
        // The step names the callback that threw; the context names its object.
        Debug::unityLogger().LogException(ExceptionText(std::current_exception()) + " (in " + step + ")", context);
    }
}

void World::AddRoot(GameObject& go, int sceneHandle)
{
    SceneData* scene = FindScene(sceneHandle);
    // A handle that names no scene puts the root in the active one, which is created if need be.
    if (scene == nullptr) {
        scene = &ActiveSceneData();
    }
    go.sceneHandle_ = scene->handle;
    scene->roots.push_back(&go);
    HierarchyChanged();
}

void World::RemoveRoot(GameObject& go)
{
    if (SceneData* scene = FindScene(go.sceneHandle_)) {
        auto& roots = scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &go), roots.end());
    }
    HierarchyChanged();
}

void World::WakeComponent(Component& c)
{
    // Awake and OnEnable can destroy this very component; the Ref tells whether it is still there.
    Ref<Component> alive(&c);
    if (!c.awoken_) {
        // Set before the call, so that waking the object again from inside Awake doesn't run Awake
        // twice.
        c.awoken_ = true;
        Safe("Awake", &c, [&c] { c.Awake(); });
    }
    // Awake may have disabled the component or its object, so the state is read after it. A
    // component that stops here keeps its Awake and gets OnEnable on a later wake.
    if (!alive || !c.enabled_ || c.enabledCalled_ || c.gameObject_ == nullptr || !c.gameObject_->activeInHierarchy()) {
        return;
    }
    // Pairs the callbacks: OnDisable is sent only while this is set, and OnEnable only while it is
    // not.
    c.enabledCalled_ = true;
    Safe("OnEnable", &c, [&c] { c.OnEnable(); });
    // Start is queued, not called, so it runs at the next RunPendingStarts. A component that takes
    // no frame steps isn't queued here.
    if (alive && !c.started_ && c.TakesFrameSteps()) {
        Contents().pendingStart.emplace_back(&c);
    }
}

void World::WakeHierarchy(GameObject& go)
{
    Ref<GameObject> alive(&go);
    if (!go.activeInHierarchy_) {
        return;
    }
    go.woken_ = true;
    // Indexed and measured anew each round, because Awake may attach components; those are then
    // reached by this same loop.
    for (std::size_t i = 0; i < go.components_.size() && alive && go.activeInHierarchy_; ++i) {
        Component* c = go.components_[i].get();
        if (c != nullptr && c->gameObject_ != nullptr) {
            WakeComponent(*c);
        }
    }
    for (int i = 0; alive && go.activeInHierarchy_ && i < go.transform_->childCount(); ++i) {
        WakeHierarchy(go.transform_->GetChild(i).gameObject());
    }
}

// Sets the flags of a whole subtree before any callback runs, and lists what changed with parents
// ahead of children. Switching off a parent turns off a child whose own flag is still on:
// parentActive is false for it, so `now` is false.
void World::SetHierarchyFlag(GameObject& go, bool parentActive, std::vector<GameObject*>& turnedOn,
                             std::vector<GameObject*>& turnedOff)
{
    const bool now = parentActive && go.activeSelf();
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        if (now) {
            ComponentList::EnteredAll(go);
        } else {
            ComponentList::LeftAll(go);
        }
        (now ? turnedOn : turnedOff).push_back(&go);
    }
    for (int i = 0; i < go.transform_->childCount(); ++i) {
        SetHierarchyFlag(go.transform_->GetChild(i).gameObject(), now, turnedOn, turnedOff);
    }
}

void World::RecomputeActive(GameObject& go)
{
    Transform* parent = go.transform_->parent();
    const bool parentActive = parent == nullptr || parent->gameObject().activeInHierarchy();
    std::vector<GameObject*> turnedOn;
    std::vector<GameObject*> turnedOff;
    SetHierarchyFlag(go, parentActive, turnedOn, turnedOff);
    // While a build is open only the flags change; EndBuild later wakes the objects listed in
    // buildRoots.
    if (Contents().buildDepth > 0) {
        return;
    }
    // Held as Refs because an OnDisable may destroy objects further down the list.
    std::vector<Ref<GameObject>> off(turnedOff.begin(), turnedOff.end());
    for (auto& ref : off) {
        if (GameObject* g = ref.get()) {
            StopRoutinesOf(*g);
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c != nullptr && c->enabledCalled_) {
                    // Cleared before the call, so a nested deactivation or destroy doesn't send
                    // OnDisable a second time.
                    c->enabledCalled_ = false;
                    Safe("OnDisable", c, [c] { c->OnDisable(); });
                }
            }
        }
    }
    std::vector<Ref<GameObject>> on(turnedOn.begin(), turnedOn.end());
    for (auto& ref : on) {
        GameObject* g = ref.get();
        // An earlier callback may have destroyed this object or switched it off again; it then
        // gets no wake-up.
        if (g == nullptr || !g->activeInHierarchy_) {
            continue;
        }
        g->woken_ = true;
        for (std::size_t i = 0; i < g->components_.size() && ref && g->activeInHierarchy_; ++i) {
            Component* c = g->components_[i].get();
            if (c != nullptr && c->gameObject_ != nullptr) {
                WakeComponent(*c);
            }
        }
    }
}

// Marks the routines and leaves them in place. A routine may be stopping itself, and its coroutine
// can't be destroyed while it runs; SweepRoutines does that afterwards.
void World::StopRoutinesOf(const Component& c)
{
    for (auto& r : Contents().routines) {
        if (r->owner.get() == &c) {
            r->finished = true;
        }
    }
}

void World::StopRoutinesOf(const GameObject& go)
{
    for (auto& r : Contents().routines) {
        Component* owner = r->owner.get();
        // Routines whose owner is gone are ended here as well, whichever object they belonged to.
        if (owner == nullptr || owner->gameObject_ == &go) {
            r->finished = true;
        }
    }
}

void World::ForgetFrameComponent(Component* c)
{
    auto& list = Contents().frameComponents;
    for (auto& entry : list) {
        if (entry == c) {
            // The slot is emptied, not erased, since ForEachFrameComponent may be walking the list
            // by index. CompactFrameComponents closes the gaps at the end of the frame.
            entry = nullptr;
            Contents().frameComponentsDirty = true;
        }
    }
}

void World::DestroyComponentNow(Component& c)
{
    GameObject* go = c.gameObject_;
    // A transform goes only with its object, and a component without an object is already being
    // torn down.
    if (go == nullptr || ComponentCast<Transform>(&c) != nullptr) {
        return;
    }
    StopRoutinesOf(c);
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Safe("OnDisable", &c, [&c] { c.OnDisable(); });
    }
    // OnDestroy goes only to components that had their Awake.
    if (c.awoken_) {
        Safe("OnDestroy", &c, [&c] { c.OnDestroy(); });
    }
    ForgetFrameComponent(&c);
    HierarchyChanged();
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            // For an inactive object this was done when its flag went off, through
            // ComponentList::LeftAll.
            if (go->activeInHierarchy_) {
                ComponentList::Left(c);
            }
            // Taken out of the list before it is deleted, so the destructor runs with the list
            // already in order and with no object to reach.
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owned->gameObject_ = nullptr;
            owned.reset();
            break;
        }
    }
}

void World::DestroyGameObjectNow(GameObject& go)
{
    Ref<GameObject> alive(&go);
    go.pendingDestroy_ = true;
    // Deactivating first sends OnDisable through the whole subtree before the first OnDestroy,
    // unless a build is open. Those callbacks may destroy this object, hence the check after it.
    if (go.activeInHierarchy_) {
        go.activeSelf_ = false;
        RecomputeActive(go);
        if (!alive) {
            return;
        }
    }
    while (alive && go.transform_->childCount() > 0) {
        // Last child first. Each call unlinks the child from its parent, which is what brings the
        // count down and ends the loop.
        GameObject& child = go.transform_->GetChild(go.transform_->childCount() - 1).gameObject();
        DestroyGameObjectNow(child);
    }
    if (!alive) {
        return;
    }
    StopRoutinesOf(go);
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c != nullptr && c->awoken_ && ComponentCast<Transform>(c) == nullptr) {
            Safe("OnDestroy", c, [c] { c->OnDestroy(); });
        }
    }
    for (auto& c : go.components_) {
        ForgetFrameComponent(c.get());
    }
    HierarchyChanged();
    if (Transform* parent = go.transform_->parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go.transform_), siblings.end());
        go.transform_->parent_ = nullptr;
    } else {
        RemoveRoot(go);
    }
    auto& state = Contents();
    auto found = state.objectIndex.find(&go);
    if (found == state.objectIndex.end()) {
        return;
    }
    const std::size_t index = found->second;
    state.objectIndex.erase(found);
    std::unique_ptr<GameObject> owned = std::move(state.objects[index]);
    // Fills the gap with the last object, so removal needs no shifting: with five objects,
    // removing index 1 moves the object at 4 to 1 and corrects its index entry. The order of
    // `objects` therefore means nothing.
    if (index + 1 != state.objects.size()) {
        state.objects[index] = std::move(state.objects.back());
        state.objectIndex[state.objects[index].get()] = index;
    }
    state.objects.pop_back();
    // Components go before the object they belong to, in reverse order of attachment.
    while (!owned->components_.empty()) {
        // Detached before deletion, so a component's destructor doesn't see an object that is
        // itself going away.
        owned->components_.back()->gameObject_ = nullptr;
        owned->components_.pop_back();
    }
}

void World::DestroyNow(Object* object)
{
    if (object == nullptr) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*c);
    } else if (auto* asset = dynamic_cast<DataAsset*>(object)) {
        auto& assets = Contents().assets;
        for (auto it = assets.begin(); it != assets.end(); ++it) {
            if (it->get() == asset) {
                // Out of the list before its callbacks run, so a nested destroy of the same asset
                // finds nothing. The break matters too: the iterator is no longer valid after the
                // erase.
                std::unique_ptr<DataAsset> owned = std::move(*it);
                assets.erase(it);
                Safe("OnDisable", owned.get(), [&owned] { owned->OnDisable(); });
                Safe("OnDestroy", owned.get(), [&owned] { owned->OnDestroy(); });
                break;
            }
        }
    }
}

void World::BeginBuild() { ++Contents().buildDepth; }

void World::EndBuild()
{
    auto& state = Contents();
    // Builds nest, and only the outermost end wakes anything.
    if (--state.buildDepth > 0) {
        return;
    }
    // Moved out first, because callbacks may open builds of their own and add new roots to the
    // list.
    std::vector<Ref<GameObject>> built = std::move(state.buildRoots);
    state.buildRoots.clear();
    for (auto& ref : built) {
        if (GameObject* go = ref.get()) {
            WakeHierarchy(*go);
        }
    }
}

void World::LoadSceneNow(const std::string& name)
{
    auto& state = Contents();
    auto builder = state.sceneBuilders.find(name);
    // Checked before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    if (builder == state.sceneBuilders.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    KeptScene();
    // Every scene but the kept one goes, with its objects.
    std::vector<int> unloaded;
    for (auto& scene : state.scenes) {
        if (scene.handle != Scene::KeptHandle) {
            unloaded.push_back(scene.handle);
        }
    }
    for (int handle : unloaded) {
        SceneData* scene = FindScene(handle);
        while (scene != nullptr && !scene->roots.empty()) {
            DestroyGameObjectNow(*scene->roots.back());
            // Looked up again after each destroy, since callbacks can add scenes and move the
            // entries. Roots that callbacks add to this scene are destroyed by the same loop.
            scene = FindScene(handle);
        }
        auto& scenes = state.scenes;
        scenes.erase(
            std::remove_if(scenes.begin(), scenes.end(), [handle](const SceneData& s) { return s.handle == handle; }),
            scenes.end());
        SceneManager::sceneUnloaded.Invoke(Scene(handle));
    }

    SceneData scene;
    scene.handle = state.nextSceneHandle++;
    scene.name = name;
    scene.loaded = true;
    state.scenes.push_back(std::move(scene));
    // Made active before the builder runs, so roots made without a known scene land in the new
    // one.
    state.activeScene = state.scenes.back().handle;
    const Scene loaded(state.activeScene);

    // The build holds back activation callbacks until the builder has finished, so an Awake can
    // find objects that were built after its own.
    BeginBuild();
    Safe("SceneBuilder", nullptr, builder->second);
    EndBuild();
    SceneManager::sceneLoaded.Invoke(loaded, LoadSceneMode::Single);
}

// Answers whether a suspended routine should go on in this slot of the frame. Step runs each slot
// once, which is why the timed waits can count down here: asking twice in a frame would take the
// frame's time off twice.
bool World::Due(RoutineState& r, WaitKind slot)
{
    const WaitRequest& wait = r.wait;
    switch (wait.kind) {
    case WaitKind::None: return slot == WaitKind::NextFrame && Time::frameCount() > r.issuedFrame;
    case WaitKind::NextFrame: return slot == WaitKind::NextFrame && Time::frameCount() > r.issuedFrame;
    case WaitKind::ScaledSeconds:
    case WaitKind::RealSeconds:
        // The frame that issued the wait doesn't count. With 0.25 s frames, a 0.5 s wait issued in
        // frame 10 has 0.25 left in frame 11 and is due in frame 12.
        if (slot != WaitKind::NextFrame || Time::frameCount() <= r.issuedFrame) {
            return false;
        }
        r.remaining -= wait.kind == WaitKind::ScaledSeconds ? Time::deltaTime() : Time::unscaledDeltaTime();
        return r.remaining <= WaitTolerance;
    case WaitKind::Until:
        if (slot != WaitKind::NextFrame || Time::frameCount() <= r.issuedFrame) {
            return false;
        }
        // An Until wait with no condition is over at once, on the first frame after it was issued.
        return !wait.condition || wait.condition();
    case WaitKind::EndOfFrame:
        // Unlike the other waits, this one can end in the frame that issued it, unless
        // endOfFrameDone is set.
        return slot == WaitKind::EndOfFrame && (Time::frameCount() > r.issuedFrame || !r.endOfFrameDone);
    }
    return false;
}

void World::Resume(RoutineState& r)
{
    auto& state = Contents();
    Component* owner = r.owner.get();
    // Cleared before resuming, so the routine leaves a fresh request when it suspends again. If it
    // leaves none, the kind is None, which Due treats as a wait for the next frame.
    r.wait = WaitRequest{};
    // Saved and put back because a routine can be resumed from within another.
    RoutineState* previous = state.currentRoutine;
    state.currentRoutine = &r;
    r.running = true;
    r.issuedFrame = Time::frameCount();
    // The leaf is what gets resumed, but the routine as a whole is over when the top coroutine is
    // done.
    r.leaf.resume();
    r.running = false;
    state.currentRoutine = previous;
    if (r.top.done()) {
        r.finished = true;
        if (r.top.promise().exception) {
            Debug::LogException(r.top.promise().exception, owner);
        }
    }
}

void World::SweepRoutines()
{
    auto& routines = Contents().routines;
    std::vector<std::unique_ptr<RoutineState>> dead;
    auto keep = std::stable_partition(routines.begin(), routines.end(), [](const std::unique_ptr<RoutineState>& r) {
        // A finished routine that is still running stays for a later sweep, as destroying a
        // coroutine that isn't suspended is undefined.
        return !(r->finished && !r->running);
    });
    for (auto it = keep; it != routines.end(); ++it) {
        // Moved out of the shared list first: destroying a coroutine runs the destructors of its
        // locals, which may touch that list.
        dead.push_back(std::move(*it));
    }
    routines.erase(keep, routines.end());
    for (auto& r : dead) {
        if (r->top) {
            r->top.destroy();
            r->top = {};
        }
    }
}

void World::RunRoutines(WaitKind slot)
{
    auto& routines = Contents().routines;
    // Routines started during this pass are not in the snapshot and wait for a later one. The list
    // may grow meanwhile, but the pointers hold because each state has its own allocation.
    const std::size_t count = routines.size();
    std::vector<RoutineState*> snapshot;
    snapshot.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        snapshot.push_back(routines[i].get());
    }
    for (RoutineState* r : snapshot) {
        if (r->finished || r->running) {
            continue;
        }
        Component* owner = r->owner.get();
        // Deactivating the object ends its routines for good, it doesn't pause them. Disabling
        // just the component is not tested here.
        if (owner == nullptr || owner->gameObject_ == nullptr || !owner->gameObject().activeInHierarchy()) {
            r->finished = true;
            continue;
        }
        bool due = false;
        try {
            // An Until condition is outside code and may throw; the routine then ends with the
            // error logged, and the others go on.
            due = Due(*r, slot);
        } catch (...) {
            Debug::LogException(std::current_exception(), owner);
            r->finished = true;
            continue;
        }
        if (due) {
            Resume(*r);
        }
    }
    SweepRoutines();
}

void World::RunPendingStarts()
{
    auto& state = Contents();
    // A Start may create components whose own Start then runs in the next round. After 64 rounds
    // the rest stays queued for a later call, so an endless chain can't hang the frame.
    for (int guard = 0; guard < 64 && !state.pendingStart.empty(); ++guard) {
        std::vector<Ref<Component>> pending = std::move(state.pendingStart);
        state.pendingStart.clear();
        for (auto& ref : pending) {
            Component* c = ref.get();
            // One that is disabled by now leaves the queue without its Start; WakeComponent queues
            // it again when it is next enabled.
            if (c == nullptr || c->started_ || !c->isActiveAndEnabled()) {
                continue;
            }
            c->started_ = true;
            Safe("Start", c, [c] { c->Start(); });
        }
    }
}

template <typename Fn>
void World::ForEachFrameComponent(const char* name, Fn step)
{
    auto& list = Contents().frameComponents;
    // Fixed up front: components added during the step take part from the next one. Emptied slots
    // read as null and are skipped.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c == nullptr || !c->started_ || !c->isActiveAndEnabled()) {
            continue;
        }
        Safe(name, c, [&] { step(*c); });
    }
}

void World::CompactFrameComponents()
{
    auto& state = Contents();
    if (!state.frameComponentsDirty) {
        return;
    }
    auto& list = state.frameComponents;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    state.frameComponentsDirty = false;
}

void World::ProcessDestroys()
{
    auto& state = Contents();
    // Destroy callbacks may queue further destroys, which are handled in the next round, up to 64
    // rounds a call.
    for (int guard = 0; guard < 64 && !state.pendingDestroy.empty(); ++guard) {
        std::vector<Ref<Object>> pending = std::move(state.pendingDestroy);
        state.pendingDestroy.clear();
        for (auto& ref : pending) {
            if (Object* object = ref.get()) {
                DestroyNow(object);
            }
        }
    }
}

void World::AdvanceSceneLoads()
{
    auto& loads = Contents().sceneLoads;
    for (auto& load : loads) {
        AsyncOperation& op = *load.operation;
        // Progress stops at 0.9 until the scene activates, when it jumps to 1. With a step of 0.5
        // it goes 0.5, then 0.9 on the second frame.
        if (op.progress_ < 0.9f) {
            op.progress_ = std::min(0.9f, op.progress_ + op.step_);
        }
    }
    // Scenes activate in the order they were asked for, one a frame.
    if (!loads.empty()) {
        AsyncOperation& front = *loads.front().operation;
        // A load at the front that may not activate yet holds back all those behind it, even
        // finished ones.
        if (front.progress_ >= 0.9f && front.allowSceneActivation_) {
            // Keeps the operation alive past the pop. It leaves the queue before the load, so a
            // load requested by the new scene's callbacks joins a queue without it.
            std::shared_ptr<AsyncOperation> op = loads.front().operation;
            loads.pop_front();
            LoadSceneNow(op->sceneName_);
            op->progress_ = 1.0f;
            op->isDone_ = true;
            op->completed.Invoke(*op);
        }
    }
}

// Plays one frame. The order of the calls is the contract that components rely on: Start before
// the first FixedUpdate or Update, routines after Update, tweens and animations before LateUpdate,
// and destroys after the end-of-frame routines.
void World::Step(float realDeltaTime)
{
    if (realDeltaTime < 0.0f) {
        realDeltaTime = 0.0f;
    }
    auto& state = Contents();
    inFrame_ = true;
    state.endOfFrameStepPassed = false;

    Time::frameCount_ += 1;
    Time::unscaledDeltaTime_ = realDeltaTime;
    Time::deltaTime_ = realDeltaTime * Time::timeScale_;
    Time::unscaledTime_ += realDeltaTime;
    Time::realtimeSinceStartup_ += realDeltaTime;
    Time::time_ += Time::deltaTime_;
    Input::BeginFrame();

    RunPendingStarts();

    double& fixedAccumulator = state.fixedAccumulator;
    // Unused time carries over. With a fixed step of 0.02 and frames of 0.05, the first frame runs
    // two steps and leaves 0.01; the second has 0.06 and runs three.
    fixedAccumulator += Time::deltaTime_;
    const double fixedDt = Time::fixedDeltaTime_;
    while (fixedAccumulator + WaitTolerance >= fixedDt) {
        fixedAccumulator -= fixedDt;
        ForEachFrameComponent("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (Subsystem* s : Subsystems()) {
            Safe("FixedStep", nullptr, [s, fixedDt] { s->FixedStep(static_cast<float>(fixedDt)); });
        }
    }

    // Again, for components that appeared during the fixed steps, so that they too are started
    // before their first Update.
    RunPendingStarts();
    ForEachFrameComponent("Update", [](Component& c) { c.Update(); });
    RunRoutines(WaitKind::NextFrame);
    for (Subsystem* s : Subsystems()) {
        Safe("TweenStep", nullptr, [s] { s->TweenStep(); });
    }
    for (Subsystem* s : Subsystems()) {
        Safe("AnimationStep", nullptr, [s] { s->AnimationStep(); });
    }
    ForEachFrameComponent("LateUpdate", [](Component& c) { c.LateUpdate(); });
    RunRoutines(WaitKind::EndOfFrame);
    state.endOfFrameStepPassed = true;
    // Queued destroys wait until here, so their objects last through the frame's callbacks.
    ProcessDestroys();
    CompactFrameComponents();
    inFrame_ = false;
    // Scenes change between frames, after inFrame_ is off. The second round of destroys takes
    // those that the load's callbacks asked for.
    AdvanceSceneLoads();
    ProcessDestroys();
    CompactFrameComponents();
}

void World::StepFrames(int frames, float realDeltaTime)
{
    for (int i = 0; i < frames; ++i) {
        Step(realDeltaTime);
    }
}

void World::StepSeconds(double seconds, float realDeltaTime)
{
    // At least one frame runs, even for zero seconds; one second in frames of 0.25 takes four. A
    // zero frame time would not bring the end closer, so it stops after one.
    const double end = Time::realtimeSinceStartup() + seconds - WaitTolerance;
    do {
        Step(realDeltaTime);
    } while (Time::realtimeSinceStartup() < end && realDeltaTime > 0.0f);
}

void World::RegisterLoadHook(const std::string& name, std::function<void()> hook, LoadHookPhase phase)
{
    Contents().loadHooks.push_back(LoadHook{name, std::move(hook), phase});
}

std::vector<std::string> World::LoadHookNames()
{
    std::vector<std::string> names;
    // Lists the names in the order Boot runs the hooks: by phase, then by registration.
    for (LoadHookPhase phase : {LoadHookPhase::BeforeSceneLoad, LoadHookPhase::AfterSceneLoad}) {
        for (const auto& hook : Contents().loadHooks) {
            if (hook.phase == phase) {
                names.push_back(hook.name);
            }
        }
    }
    return names;
}

void World::Boot(const std::string& firstScene)
{
    auto& state = Contents();
    auto runPhase = [&state](LoadHookPhase phase) {
        for (const auto& hook : state.loadHooks) {
            if (hook.phase == phase) {
                Safe("LoadHook", nullptr, hook.hook);
            }
        }
    };
    // Hooks run on the first Boot only; a later one just loads the scene. The flag is set before
    // they run, and Reset clears it.
    const bool firstBoot = !state.loadHooksRan;
    state.loadHooksRan = true;
    if (firstBoot) {
        runPhase(LoadHookPhase::BeforeSceneLoad);
    }
    LoadSceneNow(firstScene);
    if (firstBoot) {
        runPhase(LoadHookPhase::AfterSceneLoad);
    }
}

void World::SetApplicationPause(bool paused)
{
    // Inactive and disabled components hear this too, provided they had their Awake.
    ForEachComponent(true, [paused](Component& c) {
        if (c.awoken_) {
            Safe("OnApplicationPause", &c, [&c, paused] { c.OnApplicationPause(paused); });
        }
    });
}

void World::Quit()
{
    // Set ahead of the callbacks, so code run by OnApplicationQuit already sees it.
    quitting_ = true;
    ForEachComponent(true, [](Component& c) {
        if (c.awoken_) {
            Safe("OnApplicationQuit", &c, [&c] { c.OnApplicationQuit(); });
        }
    });
}

void World::Reset()
{
    auto& state = Contents();
    inFrame_ = false;
    // Routines end before the objects go, so their coroutines are released while their owners
    // still exist.
    for (auto& r : state.routines) {
        r->finished = true;
    }
    SweepRoutines();
    // Scenes go root by root with their callbacks, the kept scene last.
    for (int pass = 0; pass < 8 && !state.objects.empty(); ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (auto& scene : state.scenes) {
            for (GameObject* go : scene.roots) {
                roots.emplace_back(go);
            }
        }
        for (auto& ref : roots) {
            if (GameObject* go = ref.get()) {
                DestroyGameObjectNow(*go);
            }
        }
    }
    // Catches routines that the destroy callbacks started in the meantime.
    for (auto& r : state.routines) {
        r->finished = true;
    }
    SweepRoutines();
    while (!state.assets.empty()) {
        // DestroyNow removes the asset from the list, which is what ends this loop.
        DestroyNow(state.assets.back().get());
    }
    state.objects.clear();
    state.objectIndex.clear();
    state.scenes.clear();
    state.activeScene = 0;
    state.frameComponents.clear();
    state.frameComponentsDirty = false;
    state.pendingStart.clear();
    state.pendingDestroy.clear();
    state.currentRoutine = nullptr;
    state.buildDepth = 0;
    state.buildRoots.clear();
    state.sceneBuilders.clear();
    state.sceneLoadFrames.clear();
    state.sceneLoads.clear();
    state.templates.clear();
    state.loadHooks.clear();
    // The next Boot counts as a first one again and runs the hooks registered after this point.
    state.loadHooksRan = false;
    state.fixedAccumulator = 0.0;
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    ComponentList::ClearAll();
    HierarchyChanged();
    quitting_ = false;
    ProcessState::Reset();
}

// Clears what the subsystems hold; they stay registered. Reset doesn't call this.
void World::ResetSubsystems()
{
    for (Subsystem* s : Subsystems()) {
        s->Reset();
    }
}

void World::AddSubsystem(Subsystem& subsystem)
{
    auto& list = Subsystems();
    // Adding a subsystem twice keeps one entry, so it isn't stepped twice a frame.
    if (std::find(list.begin(), list.end(), &subsystem) == list.end()) {
        list.push_back(&subsystem);
    }
}

void World::VisitHierarchy(GameObject& go, bool includeInactive, const std::function<void(Component&)>& visit)
{
    if (!includeInactive && !go.activeInHierarchy()) {
        return;
    }
    // Reads the size and the entry anew each round, so the visitor may attach components as it
    // goes.
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (c != nullptr && c->gameObject_ != nullptr) {
            visit(*c);
        }
    }
    for (int i = 0; i < go.transform().childCount(); ++i) {
        VisitHierarchy(go.transform().GetChild(i).gameObject(), includeInactive, visit);
    }
}

bool World::VisitHierarchy(GameObject& go, bool includeInactive, bool (*visit)(Component&, void*), void* context)
{
    if (!includeInactive && !go.activeInHierarchy()) {
        return false;
    }
    // Iterates the lists directly, unlike the overload above, so the visitor must not add or
    // remove components or children. Answering true ends the whole walk.
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        if (c != nullptr && c->gameObject_ != nullptr && visit(*c, context)) {
            return true;
        }
    }
    for (const Transform* child : go.transform().children_) {
        if (VisitHierarchy(child->gameObject(), includeInactive, visit, context)) {
            return true;
        }
    }
    return false;
}

void World::CollectObjects(GameObject& go, bool includeInactive, std::vector<GameObject*>& out)
{
    if (!includeInactive && !go.activeInHierarchy()) {
        return;
    }
    // Parents come before their children; leaving out an inactive object leaves out its subtree.
    out.push_back(&go);
    for (int i = 0; i < go.transform().childCount(); ++i) {
        CollectObjects(go.transform().GetChild(i).gameObject(), includeInactive, out);
    }
}

// Loaded scenes first, in load order, then the kept scene.
std::vector<GameObject*> World::RootsInOrder()
{
    std::vector<GameObject*> roots;
    for (auto& scene : Contents().scenes) {
        if (scene.handle != Scene::KeptHandle) {
            roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
        }
    }
    if (SceneData* kept = FindScene(Scene::KeptHandle)) {
        roots.insert(roots.end(), kept->roots.begin(), kept->roots.end());
    }
    return roots;
}

void World::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit)
{
    // Refs to a copy of the roots, because the visitor may destroy roots not yet reached or add
    // new ones.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* go : RootsInOrder()) {
        roots.emplace_back(go);
    }
    for (auto& ref : roots) {
        if (GameObject* go = ref.get()) {
            VisitHierarchy(*go, includeInactive, visit);
        }
    }
}

namespace {

// The scene roots in hierarchy order (loaded scenes in load order, then the kept scene) up to the
// first for which `match` answers true.
template <typename Match>
GameObject* FirstRoot(Match match)
{
    // Walks the scenes' own lists without copying them, so `match` must not add or remove roots.
    for (const SceneData& scene : Contents().scenes) {
        if (scene.handle == Scene::KeptHandle) {
            continue;
        }
        for (GameObject* go : scene.roots) {
            if (match(*go)) {
                return go;
            }
        }
    }
    if (const SceneData* kept = FindScene(Scene::KeptHandle)) {
        for (GameObject* go : kept->roots) {
            if (match(*go)) {
                return go;
            }
        }
    }
    return nullptr;
}

} // namespace

bool World::VisitComponents(bool includeInactive, bool (*visit)(Component&, void*), void* context)
{
    // The root itself is of no interest: a non-null answer means the visitor stopped the walk
    // somewhere under it.
    return FirstRoot([&](GameObject& go) { return VisitHierarchy(go, includeInactive, visit, context); }) != nullptr;
}

GameObject* World::FindRoot(bool (*match)(GameObject&, void*), void* context)
{
    return FirstRoot([&](GameObject& go) { return match(go, context); });
}

std::vector<GameObject*> World::AllGameObjects(bool includeInactive)
{
    std::vector<GameObject*> out;
    for (GameObject* go : RootsInOrder()) {
        CollectObjects(*go, includeInactive, out);
    }
    return out;
}

// Counts inactive objects too, in whichever scene they are.
std::size_t World::LiveObjectCount() { return Contents().objects.size(); }

} // namespace Engine
