/*
 * Passes a component's name, tag and transform requests to its game object, and handles switching
 * the component on and off and running its coroutines. Coroutine records live in a list shared by
 * the world's components, so each record carries an id and an owner. Starting a routine registers
 * it and runs its first segment at once, while stopping one only marks the record as finished.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/WorldState.h"

namespace Engine {

using namespace detail;

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an object, on an inactive one or during a build, only the flag changes and no
    // callback runs here.
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || Contents().buildDepth > 0) {
        return;
    }
    if (enabled) {
        World::WakeComponent(*this);
    } else if (enabledCalled_) {
        // Cleared before the callback, so a nested disable inside OnDisable can't run it a second
        // time.
        enabledCalled_ = false;
        World::Safe("OnDisable", this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    if (!routine.Valid()) {
        return {};
    }
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || IsPendingDestroy() ||
        gameObject_->IsPendingDestroy()) {
        Debug::LogWarning("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!");
        return {};
    }
    auto& state = Contents();
    auto entry = std::make_unique<RoutineState>();
    RoutineState& r = *entry;
    r.id = state.nextRoutineId++;
    r.owner = Ref<Component>(this);
    r.top = routine.Take();
    r.leaf = r.top;
    r.top.promise().state = &r;
    // The record sits on the heap, so `r` stays valid if the first segment starts more routines
    // and the vector reallocates.
    state.routines.push_back(std::move(entry));

    const RoutineHandle handle{r.id};
    World::Resume(r);
    return handle;
}

void Component::StopCoroutine(RoutineHandle handle)
{
    for (auto& r : Contents().routines) {
        // A handle from another component matches the id but not the owner, and stops nothing.
        if (r->id == handle.id && r->owner.get() == this) {
            r->finished = true;
        }
    }
}

void Component::StopAllCoroutines() { World::StopRoutinesOf(*this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const
{
    for (const auto& r : Contents().routines) {
        if (r->id == handle.id) {
            return !r->finished;
        }
    }
    return false;
}

} // namespace Engine
