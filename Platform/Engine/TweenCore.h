#pragma once

// The shared state behind tween handles; the tween sources' own.

#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Object.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace Engine::detail {

// One tween's timeline: its delay, then `loops` rounds of `duration` (loops -1: for ever). `position`
// runs over the whole timeline, delay included.
class TweenCore {
public:
    static constexpr double Tolerance = 1e-4;

    virtual ~TweenCore() = default;

    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = 1.70158f;
    float period = 0.0f;
    bool relative = false;
    bool autoKill = true;
    bool independentUpdate = false;
    bool hasTarget = false;
    Ref<Object> target;
    std::string stringId;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    std::int64_t createdFrame = 0;
    bool nested = false; // driven by a sequence
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;
    double position = 0.0;
    int completedLoops = 0;

    bool TargetGone() const { return hasTarget && !target; }
    int EffectiveLoops() const { return nested && loops < 0 ? 1 : loops; }
    double LoopsDuration() const
    {
        const int n = EffectiveLoops();
        return n < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * n;
    }
    double FullDuration() const { return delay + LoopsDuration(); }

    // Moves the timeline to `to`; callbacks run only when `events` is set and time goes forward.
    virtual void GotoTime(double to, bool events);
    // Back to the start values, nothing fired.
    virtual void RewindState();
    virtual void KillNested() {}
    virtual bool IsSequence() const { return false; }

    // Runs a callback behind an exception barrier; false once the tween has been killed by it.
    bool Fire(const std::function<void()>& callback);

protected:
    // Takes the start values, the first time the tween runs after its delay.
    virtual void Startup() {}
    // Shows the value at eased progress `eased` of loop `loopIndex`.
    virtual void Apply(float eased, int loopIndex)
    {
        (void)eased;
        (void)loopIndex;
    }
    Ease EffectiveEase() const;
    void RenderLoopTime(double within, int loopIndex);
};

} // namespace Engine::detail
