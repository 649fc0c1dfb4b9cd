#pragma once

#include "Platform/Engine/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Object;
class Sequence;
class Tweens;

namespace detail {
class TweenCore;
}

// A handle on a running tween; it reads inactive once the tween is killed (a finished tween is
// killed unless SetAutoKill(false)). Calls on an inactive handle do nothing. Setters chain.
//
// Timing: a tween created during a frame first moves in the next frame's tween step; each step adds
// the frame's scaled time (real time with SetUpdate(true)). The delay runs once, before the first
// loop. Completion compares with a small tolerance, so 1 s at 60 frames per second is 60 steps.
// Callbacks run in this order within a step: OnStart (first step after the delay), OnUpdate,
// OnStepComplete (each loop), OnComplete, then OnKill when it is auto-killed. A tween whose target
// is destroyed stops silently, without callbacks.
class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds, without the delay; with every loop unless `includeLoops` is false.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    // `overshootOrAmplitude` for the back and elastic eases, `period` for the elastic ones.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    Tween& SetDelay(float seconds);
    // -1 loops for ever (once inside a sequence).
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True: real time, running on at time scale 0.
    Tween& SetUpdate(bool isIndependentUpdate);
    // The end value counts from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill = true);
    Tween& SetId(std::string id);
    // Ties the tween to an object: killed with Tweens::Kill(target), stopped when it is destroyed.
    Tween& SetTarget(Object& target);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    void PlayForward() { Play(); }
    void TogglePause();
    // Back to the start values and paused; the delay runs again when `includeDelay`.
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    // Jumps to the end: OnComplete runs (and OnKill when auto-killed). Tweens that loop for ever
    // have no end and stay as they are.
    void Complete();
    // Stops the tween; with `complete` it first jumps to the end as Complete does.
    void Kill(bool complete = false);
    // Shows the tween at `seconds` after its delay, without callbacks.
    void Goto(float seconds, bool andPlay = false);

protected:
    friend class Sequence;
    friend class Tweens;
    explicit Tween(std::shared_ptr<detail::TweenCore> core);
    // The live, top-level core; null for a killed or nested tween.
    std::shared_ptr<detail::TweenCore> Live() const;
    std::shared_ptr<detail::TweenCore> Any() const;

    std::weak_ptr<detail::TweenCore> core_;
};

} // namespace Engine
