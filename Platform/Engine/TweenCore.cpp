/*
 * Moves a tween along its timeline and turns the position into a loop index and an eased progress.
 * GotoTime is the centre: it captures start values once through Startup, shows the value through
 * RenderLoopTime and Apply, then fires callbacks. As a callback may kill the tween, Fire's result
 * is checked before going on.
 */
#include "Platform/Engine/TweenCore.h"

#include "Platform/Engine/EaseCurve.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

bool TweenCore::Fire(const std::function<void()>& callback)
{
    if (callback && !killed) {
        try {
            callback();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    return !killed;
}

Ease TweenCore::EffectiveEase() const { return ease == Ease::Unset ? Tweens::defaultEaseType : ease; }

void TweenCore::RenderLoopTime(double within, int loopIndex)
{
    // A zero duration counts as fully done, which also avoids dividing by zero.
    double t = duration > 0.0f ? within / duration : 1.0;
    // Odd loops run backwards in Yoyo, and the flip comes before easing, so the curve itself is
    // retraced.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) {
        t = 1.0 - t;
    }
    Apply(EaseCurve::Evaluate(EffectiveEase(), static_cast<float>(t), overshoot, period), loopIndex);
}

void TweenCore::GotoTime(double to, bool events)
{
    if (TargetGone() || killed) {
        return;
    }
    // Must be read before `position` is overwritten.
    const bool forward = to >= position;
    position = std::clamp(to, 0.0, FullDuration());
    if (!started && position < delay - Tolerance) {
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (events && !Fire(onStart)) {
            return;
        }
    }
    const int rounds = EffectiveLoops();
    const double local = std::max(0.0, position - delay);
    bool done = false;
    int loopIndex = 0;
    double within = 0.0;
    if (duration <= 0.0f) {
        done = true;
        loopIndex = std::max(rounds, 1) - 1;
        within = 0.0;
    } else if (rounds >= 0 && local >= LoopsDuration() - Tolerance) {
        done = true;
        loopIndex = rounds - 1;
        within = duration;
    } else {
        // The tolerance lets a step that falls just short count as the next loop: duration 1 and
        // local 0.99995 give loop 1, and the clamp turns the slightly negative remainder into 0.
        loopIndex = static_cast<int>(std::floor((local + Tolerance) / duration));
        within = std::clamp(local - static_cast<double>(loopIndex) * duration, 0.0, static_cast<double>(duration));
    }
    RenderLoopTime(within, loopIndex);
    events = events && forward;
    if (events && !Fire(onUpdate)) {
        return;
    }
    const int reached = done ? std::max(rounds, 1) : loopIndex;
    const int before = completedLoops;
    // Stored before the callbacks so that they read the new count. A long step from 1 to 4 loops
    // fires onStepComplete three times.
    completedLoops = reached;
    for (int k = before; events && k < reached; ++k) {
        if (!Fire(onStepComplete)) {
            return;
        }
    }
    const bool wasComplete = complete;
    complete = done;
    if (done && !wasComplete && events) {
        Fire(onComplete);
    }
}

void TweenCore::RewindState()
{
    // An unstarted tween has shown nothing, and going to `delay` would make it capture its start
    // values too early.
    if (started && !TargetGone()) {
        GotoTime(delay, false);
    }
    position = 0.0;
    completedLoops = 0;
    complete = false;
}

} // namespace Engine::detail
