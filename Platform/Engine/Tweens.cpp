/*
 * Creates tweens, keeps them in one shared list and advances them each frame. The factory methods
 * fill in a core with a getter and setter or a transform, and Add stamps it and puts it in the
 * list. TweenStep then feeds each eligible core its time through GotoTime, which calls back into
 * the Startup and Apply overrides defined here. CompleteCore and KillCore are the common end
 * points for handles, bulk operations and automatic killing, and killed cores leave the list at
 * the end of a step.
 */
#include "Platform/Engine/Tweens.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using detail::TweenCore;

namespace {

// Drives one number through a getter and setter. The getter is called only in Startup, so later
// outside changes to the value are overwritten by the next Apply.
class FloatTween final : public TweenCore {
public:
    std::function<float()> getter;
    std::function<void(float)> setter;
    float endValue = 0.0f;

private:
    float start_ = 0.0f;
    float change_ = 0.0f;

    void Startup() override
    {
        start_ = getter();
        // With a start of 2 and an end value of 5, a relative tween changes by 5 and ends at 7,
        // while an absolute one changes by 3 and ends at 5.
        change_ = (relative ? start_ + endValue : endValue) - start_;
    }
    void Apply(float eased, int loopIndex) override
    {
        // Incremental loops begin where the last one ended: with start 2, change 3, loop index 2
        // and eased 0.5, the value is 2 + 6 + 1.5 = 9.5.
        const float carried = loopType == LoopType::Incremental ? change_ * static_cast<float>(loopIndex) : 0.0f;
        setter(start_ + carried + change_ * eased);
    }
};

// A vector, or some of its axes: the other axes keep whatever value they have when it is shown.
class VectorTween final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 endValue;
    bool axes[3] = {true, true, true};

private:
    Vector3 start_;
    Vector3 change_;

    void Startup() override
    {
        start_ = getter();
        change_ = (relative ? start_ + endValue : endValue) - start_;
    }
    void Apply(float eased, int loopIndex) override
    {
        const float carried = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
        const Vector3 value = start_ + change_ * (carried + eased);
        // Read afresh at each showing, so that tweens on different axes of the same vector can run
        // together without undoing each other.
        Vector3 shown = getter();
        if (axes[0]) {
            shown.x = value.x;
        }
        if (axes[1]) {
            shown.y = value.y;
        }
        if (axes[2]) {
            shown.z = value.z;
        }
        setter(shown);
    }
};

// Turns a transform in local or world space. The two axis-add modes compose a growing turn with
// the start rotation, and the other modes move between a start and an end orientation.
class RotateTween final : public TweenCore {
public:
    Transform* transform = nullptr;
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    Vector3 endValue;

private:
    Quaternion startRotation_;
    Quaternion endRotation_;
    Vector3 startEuler_;
    Vector3 endEuler_;

    Quaternion Current() const { return local ? transform->localRotation() : transform->rotation(); }
    void Show(Quaternion q) const
    {
        if (local) {
            transform->SetLocalRotation(q);
        } else {
            transform->SetRotation(q);
        }
    }

    void Startup() override
    {
        startRotation_ = Current();
        startEuler_ = startRotation_.eulerAngles();
        // In the add modes `endValue` is already an amount to turn by, so `relative` changes
        // nothing for them.
        const bool adds = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
        endEuler_ = relative && !adds ? startEuler_ + endValue : endValue;
        endRotation_ = Quaternion::Euler(endEuler_);
    }
    void Apply(float eased, int loopIndex) override
    {
        const float carried = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
        const float t = carried + eased;
        switch (mode) {
        case RotateMode::Fast:
            // The first loop slerps between the two orientations. Once Incremental has carried
            // whole loops over, progress passes 1 and the Euler angles are extended instead.
            Show(carried > 0.0f ? Quaternion::Euler(startEuler_ + (endEuler_ - startEuler_) * t)
                                : Quaternion::SlerpUnclamped(startRotation_, endRotation_, t));
            break;
        // Works on the raw angles, so full turns survive: from 0 to 720 degrees, progress 0.25
        // shows 180. A quaternion end point would lose them, since 720 and 0 are the same
        // orientation.
        case RotateMode::FastBeyond360: Show(Quaternion::Euler(startEuler_ + (endEuler_ - startEuler_) * t)); break;
        // Multiplying on the left turns about the fixed outer axes; the next case multiplies on
        // the right and so turns about the object's own starting axes.
        case RotateMode::WorldAxisAdd: Show(Quaternion::Euler(endValue * t) * startRotation_); break;
        case RotateMode::LocalAxisAdd: Show(startRotation_ * Quaternion::Euler(endValue * t)); break;
        }
    }
};

// Straight to the end in x and z; in y the straight path plus `jumps` parabolic hops of `power`.
class JumpTween final : public TweenCore {
public:
    Transform* transform = nullptr;
    bool local = false;
    Vector3 endValue;
    float power = 1.0f;
    int jumps = 1;

private:
    Vector3 start_;
    Vector3 end_;

    void Startup() override
    {
        start_ = local ? transform->localPosition() : transform->position();
        end_ = relative ? start_ + endValue : endValue;
    }
    void Apply(float eased, int loopIndex) override
    {
        (void)loopIndex;
        Vector3 p = Vector3::LerpUnclamped(start_, end_, eased);
        const float hops = static_cast<float>(std::max(jumps, 1));
        // `phase` runs from 0 to 1 within each hop. With 2 jumps, eased 0.25 gives phase 0.5, and
        // 4 * 0.5 * 0.5 = 1 lifts by the full power. From eased 1 on it is held at 0, so an ease
        // that overshoots adds no extra hop.
        const float phase = eased >= 1.0f ? 0.0f : eased * hops - std::floor(eased * hops);
        p.y += power * 4.0f * phase * (1.0f - phase);
        if (local) {
            transform->SetLocalPosition(p);
        } else {
            transform->SetPosition(p);
        }
    }
};

// Builds a position tween for all axes, or for one when `axis` is 0, 1 or 2. The core is not yet
// in the list; callers pass it to Add.
std::shared_ptr<VectorTween> MakeVector(Transform& target, bool local, Vector3 endValue, float duration, int axis = -1)
{
    auto core = std::make_shared<VectorTween>();
    // The lambdas capture a raw pointer, so they depend on the target set below: GotoTime returns
    // before calling them once that target is gone.
    Transform* t = &target;
    if (local) {
        core->getter = [t] { return t->localPosition(); };
        core->setter = [t](Vector3 v) { t->SetLocalPosition(v); };
    } else {
        core->getter = [t] { return t->position(); };
        core->setter = [t](Vector3 v) { t->SetPosition(v); };
    }
    core->endValue = endValue;
    core->duration = duration;
    if (axis >= 0) {
        for (int i = 0; i < 3; ++i) {
            core->axes[i] = i == axis;
        }
    }
    core->hasTarget = true;
    core->target.Reset(&target);
    return core;
}

// Puts `value` on one axis. The other two components do not matter to the result, because
// MakeVector masks them out.
Vector3 OnAxis(int axis, float value)
{
    Vector3 v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

// The target itself, or, for a scene object, any of its components (its transform's tweens).
bool TargetIs(const TweenCore& core, const Object& target)
{
    if (!core.hasTarget) {
        return false;
    }
    const Object* own = core.target.get();
    if (own == &target) {
        return true;
    }
    // Lets a search by scene object find tweens tied to its components, such as its Transform. A
    // destroyed target yields null here and so matches nothing.
    const auto* component = dynamic_cast<const Component*>(own);
    return component != nullptr && dynamic_cast<const GameObject*>(&target) == &component->gameObject();
}

} // namespace

Tweens& Tweens::Instance()
{
    static Tweens runner;
    // A function-local static runs its initialiser once, so the runner is registered with the
    // world on first use and never twice.
    static const bool registered = (World::AddSubsystem(runner), true);
    (void)registered;
    return runner;
}

Tween Tweens::Add(std::shared_ptr<TweenCore> core)
{
    // TweenStep skips a core until the frame count has passed this value, which leaves the caller
    // the rest of the frame to chain setters.
    core->createdFrame = Time::frameCount();
    // The default is copied now, so changing it later affects only new tweens, and SetAutoKill on
    // the returned handle still overrides it.
    core->autoKill = defaultAutoKill;
    // A negative duration becomes 0, which GotoTime treats as done as soon as the delay is over.
    core->duration = std::max(0.0f, core->duration);
    Instance().active_.push_back(core);
    return Tween(std::move(core));
}

Tween Tweens::Move(Transform& target, Vector3 endValue, float duration)
{
    return Add(MakeVector(target, false, endValue, duration));
}
Tween Tweens::MoveX(Transform& target, float endValue, float duration)
{
    return Add(MakeVector(target, false, OnAxis(0, endValue), duration, 0));
}
Tween Tweens::MoveY(Transform& target, float endValue, float duration)
{
    return Add(MakeVector(target, false, OnAxis(1, endValue), duration, 1));
}
Tween Tweens::MoveZ(Transform& target, float endValue, float duration)
{
    return Add(MakeVector(target, false, OnAxis(2, endValue), duration, 2));
}
Tween Tweens::LocalMove(Transform& target, Vector3 endValue, float duration)
{
    return Add(MakeVector(target, true, endValue, duration));
}
Tween Tweens::LocalMoveX(Transform& target, float endValue, float duration)
{
    return Add(MakeVector(target, true, OnAxis(0, endValue), duration, 0));
}
Tween Tweens::LocalMoveY(Transform& target, float endValue, float duration)
{
    return Add(MakeVector(target, true, OnAxis(1, endValue), duration, 1));
}
Tween Tweens::LocalMoveZ(Transform& target, float endValue, float duration)
{
    return Add(MakeVector(target, true, OnAxis(2, endValue), duration, 2));
}

Tween Tweens::Rotate(Transform& target, Vector3 endEuler, float duration, RotateMode mode)
{
    auto core = std::make_shared<RotateTween>();
    core->transform = &target;
    core->mode = mode;
    core->endValue = endEuler;
    core->duration = duration;
    core->hasTarget = true;
    core->target.Reset(&target);
    return Add(std::move(core));
}

Tween Tweens::LocalRotate(Transform& target, Vector3 endEuler, float duration, RotateMode mode)
{
    Tween tween = Rotate(target, endEuler, duration, mode);
    // Setting this after Add is in time, because the start rotation is captured only when the
    // tween first runs. The cast relies on Rotate having made a RotateTween, and the list keeps
    // the new core alive, so Any is not null.
    static_cast<RotateTween&>(*tween.Any()).local = true;
    return tween;
}

Tween Tweens::Scale(Transform& target, Vector3 endValue, float duration)
{
    auto core = std::make_shared<VectorTween>();
    Transform* t = &target;
    core->getter = [t] { return t->localScale(); };
    core->setter = [t](Vector3 v) { t->SetLocalScale(v); };
    core->endValue = endValue;
    core->duration = duration;
    core->hasTarget = true;
    core->target.Reset(&target);
    return Add(std::move(core));
}

Tween Tweens::Scale(Transform& target, float endValue, float duration)
{
    return Scale(target, Vector3{endValue, endValue, endValue}, duration);
}

Tween Tweens::Jump(Transform& target, Vector3 endValue, float jumpPower, int numJumps, float duration)
{
    auto core = std::make_shared<JumpTween>();
    core->transform = &target;
    core->endValue = endValue;
    core->power = jumpPower;
    core->jumps = numJumps;
    core->duration = duration;
    core->hasTarget = true;
    core->target.Reset(&target);
    return Add(std::move(core));
}

Tween Tweens::LocalJump(Transform& target, Vector3 endValue, float jumpPower, int numJumps, float duration)
{
    Tween tween = Jump(target, endValue, jumpPower, numJumps, duration);
    // As in LocalRotate, the space is switched before Startup reads the start position, and the
    // cast depends on what Jump creates.
    static_cast<JumpTween&>(*tween.Any()).local = true;
    return tween;
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration)
{
    auto core = std::make_shared<FloatTween>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    core->duration = duration;
    return Add(std::move(core));
}

Tween Tweens::To(Object& target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration)
{
    Tween tween = To(std::move(getter), std::move(setter), endValue, duration);
    // With a target set, the getter and setter are no longer called once that object is destroyed,
    // so they may refer to it.
    tween.SetTarget(target);
    return tween;
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration)
{
    auto core = std::make_shared<VectorTween>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    core->duration = duration;
    return Add(std::move(core));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue)
{
    // The getter returns the fixed `from`, so Startup takes it as the start value instead of
    // reading anything live.
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale)
{
    // A plain core has an empty Apply, so it only counts time. The wait is stored as the duration,
    // not the delay, and the callback runs on completion; killing the tween earlier without
    // completing it drops the callback.
    auto core = std::make_shared<TweenCore>();
    core->duration = delay;
    core->ease = Ease::Linear;
    core->onComplete = std::move(callback);
    core->independentUpdate = ignoreTimeScale;
    return Add(std::move(core));
}

Engine::Sequence Tweens::Sequence()
{
    auto core = Engine::Sequence::MakeCore();
    // Set explicitly, since an unset ease would fall back to defaultEaseType and bend the
    // sequence's own progress.
    core->ease = Ease::Linear;
    // The plain handle from Add is dropped, as the caller gets a Sequence handle on the same core.
    Add(core);
    return Engine::Sequence(core);
}

void Tweens::CompleteCore(TweenCore& core)
{
    // An endless tween has an infinite full duration, so there is no end to jump to. With its
    // target gone, there is nothing left to show the end value on.
    if (core.killed || core.EffectiveLoops() < 0 || core.TargetGone()) {
        return;
    }
    // Events are on, so a tween that has not begun still captures its start values and fires
    // onStart before onUpdate, the remaining loop callbacks and onComplete.
    core.GotoTime(core.FullDuration(), true);
    // A callback may have killed the tween or rewound it during the jump, so both flags are read
    // again.
    if (!core.killed && core.complete && core.autoKill) {
        KillCore(core, false);
    }
}

void Tweens::KillCore(TweenCore& core, bool complete)
{
    if (core.killed) {
        return;
    }
    if (complete) {
        CompleteCore(core);
        // Completing may already have killed the tween through autoKill; returning here keeps
        // onKill from running twice.
        if (core.killed) {
            return;
        }
    }
    // Set before onKill runs, so a callback that kills the same tween again returns at the top
    // instead of recursing.
    core.killed = true;
    core.KillNested();
    if (core.onKill) {
        // Fire cannot be used here because it refuses killed tweens, so the exception barrier is
        // repeated.
        try {
            core.onKill();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

template <typename Match>
int Tweens::KillWhere(Match match, bool complete)
{
    // A snapshot: OnKill may make or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> matched;
    for (const auto& core : Instance().active_) {
        // Nested tweens are left out because they end with the sequence that owns them.
        if (!core->killed && !core->nested && match(*core)) {
            matched.push_back(core);
        }
    }
    for (const auto& core : matched) {
        KillCore(*core, complete);
    }
    // Counts the tweens matched up front, including one that an earlier tween's callback killed
    // before its turn came.
    return static_cast<int>(matched.size());
}

int Tweens::Kill(const Object& target, bool complete)
{
    return KillWhere([&target](const TweenCore& c) { return TargetIs(c, target); }, complete);
}

int Tweens::Kill(const std::string& id, bool complete)
{
    return KillWhere([&id](const TweenCore& c) { return c.stringId == id; }, complete);
}

int Tweens::KillAll(bool complete)
{
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int Tweens::Complete(const Object& target)
{
    // Collected first, because completing runs callbacks that may add to the active list and so
    // invalidate an iterator over it.
    std::vector<std::shared_ptr<TweenCore>> matched;
    for (const auto& core : Instance().active_) {
        if (!core->killed && !core->nested && TargetIs(*core, target) && !core->complete) {
            matched.push_back(core);
        }
    }
    for (const auto& core : matched) {
        CompleteCore(*core);
    }
    return static_cast<int>(matched.size());
}

bool Tweens::IsTweening(const Object& target)
{
    for (const auto& core : Instance().active_) {
        // A paused tween does not count, nor does a finished one kept by SetAutoKill(false); one
        // still waiting out its delay does.
        if (!core->killed && !core->nested && core->playing && !core->complete && TargetIs(*core, target)) {
            return true;
        }
    }
    return false;
}

int Tweens::TotalPlayingTweens()
{
    int count = 0;
    for (const auto& core : Instance().active_) {
        if (!core->killed && !core->nested && core->playing && !core->complete) {
            ++count;
        }
    }
    return count;
}

void Tweens::TweenStep()
{
    const std::int64_t frame = Time::frameCount();
    // Callbacks may create tweens and so grow the active list, hence the loop runs over a copy.
    // Its shared pointers also keep each core alive while it is being stepped.
    stepping_.assign(active_.begin(), active_.end());
    for (const auto& entry : stepping_) {
        TweenCore& core = *entry;
        if (core.killed || core.nested) {
            continue;
        }
        // Tested before the playing flag, so a paused tween is dropped too when its target is
        // destroyed. KillCore is not used because it would run onKill.
        if (core.TargetGone()) {
            core.killed = true;
            core.KillNested();
            continue;
        }
        if (!core.playing || core.complete || core.createdFrame >= frame) {
            continue;
        }
        const double dt = core.independentUpdate ? Time::unscaledDeltaTime() : Time::deltaTime();
        // At time scale 0 a scaled tween is skipped altogether, so onUpdate does not fire while
        // time stands still.
        if (dt <= 0.0) {
            continue;
        }
        core.GotoTime(core.position + dt, true);
        if (!core.killed && core.complete && core.autoKill) {
            KillCore(core, false);
        }
    }
    stepping_.clear();
    // Done once after the loop, which also sweeps out tweens killed through handles since the last
    // step. Nested ones leave the list but live on in their sequence.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->nested; }),
                  active_.end());
}

// Drops every tween without running onKill and restores the defaults. Cores are marked killed
// first, so handles read inactive even where something else still holds the core.
void Tweens::Reset()
{
    for (const auto& core : active_) {
        core->killed = true;
        core->KillNested();
    }
    active_.clear();
    stepping_.clear();
    defaultEaseType = Ease::OutQuad;
    defaultAutoKill = true;
}

} // namespace Engine
