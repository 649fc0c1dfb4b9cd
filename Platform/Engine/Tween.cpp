/*
 * Gives callers a handle that looks up a shared tween core on each call and reads or changes it if
 * it still exists. Getters and setters go through Any, which also accepts tweens nested in a
 * sequence; playback control goes through Live, which refuses them because the sequence drives
 * their timeline. Moving in time, completing and killing are passed on to the core or to Tweens,
 * while pausing only flips the core's playing flag.
 */
#include "Platform/Engine/Tween.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/TweenCore.h"
#include "Platform/Engine/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using detail::TweenCore;

// Only a weak reference is kept, so a handle never keeps a tween alive.
Tween::Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

std::shared_ptr<TweenCore> Tween::Any() const
{
    // The lock holds the core for the caller's whole statement, so it outlives a callback that
    // drops the other references. A core can be killed before it is freed, hence the second test.
    auto core = core_.lock();
    return core != nullptr && !core->killed ? core : nullptr;
}

std::shared_ptr<TweenCore> Tween::Live() const
{
    auto core = Any();
    return core != nullptr && !core->nested ? core : nullptr;
}

bool Tween::IsActive() const { return Any() != nullptr; }

bool Tween::IsPlaying() const
{
    auto core = Any();
    return core != nullptr && core->playing && !core->complete;
}

bool Tween::IsComplete() const
{
    auto core = Any();
    return core != nullptr && core->complete;
}

float Tween::Duration(bool includeLoops) const
{
    auto core = Any();
    if (core == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(includeLoops ? core->LoopsDuration() : core->duration);
}

float Tween::Elapsed(bool includeLoops) const
{
    auto core = Any();
    if (core == nullptr) {
        return 0.0f;
    }
    // `position` includes the delay, so during the delay this is clamped to 0 instead of going
    // negative.
    const double local = std::max(0.0, core->position - core->delay);
    if (includeLoops || core->duration <= 0.0f) {
        return static_cast<float>(local);
    }
    // Takes off the whole loops already run: with duration 2 and local 5, floor(2.5) is 2, and 5 -
    // 4 leaves 1 second into the third loop.
    return static_cast<float>(local - std::floor(local / core->duration) * core->duration);
}

float Tween::Delay() const
{
    auto core = Any();
    return core != nullptr ? core->delay : 0.0f;
}

int Tween::Loops() const
{
    auto core = Any();
    return core != nullptr ? core->loops : 0;
}

int Tween::CompletedLoops() const
{
    auto core = Any();
    return core != nullptr ? core->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto core = Any()) {
        core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period)
{
    if (auto core = Any()) {
        core->ease = ease;
        core->overshoot = overshootOrAmplitude;
        core->period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (auto core = Any()) {
        core->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType)
{
    if (auto core = Any()) {
        // Any negative count becomes -1 and 0 becomes 1, so the core never holds zero loops.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate)
{
    if (auto core = Any()) {
        core->independentUpdate = isIndependentUpdate;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    if (auto core = Any()) {
        core->relative = relative;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (auto core = Any()) {
        core->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    if (auto core = Any()) {
        core->stringId = std::move(id);
    }
    return *this;
}

Tween& Tween::SetTarget(Object& target)
{
    if (auto core = Any()) {
        // The flag is kept apart from the reference so that TargetGone can tell a destroyed target
        // from a tween that never had one.
        core->hasTarget = true;
        core->target.Reset(&target);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    if (auto core = Any()) {
        core->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto core = Any()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    if (auto core = Any()) {
        core->onStepComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto core = Any()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (auto core = Any()) {
        core->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Pause()
{
    if (auto core = Live()) {
        core->playing = false;
    }
}

void Tween::Play()
{
    // A complete tween cannot be resumed, only rewound or restarted, since RewindState is what
    // clears `complete`.
    if (auto core = Live(); core != nullptr && !core->complete) {
        core->playing = true;
    }
}

void Tween::TogglePause()
{
    if (auto core = Live()) {
        if (core->playing) {
            Pause();
        } else {
            Play();
        }
    }
}

void Tween::Rewind(bool includeDelay)
{
    if (auto core = Live()) {
        core->RewindState();
        // RewindState leaves the position at 0, before the delay. Moving it to `delay` lets the
        // next step enter the first loop at once; a tween that has not started yet still waits out
        // its delay.
        if (!includeDelay && core->started) {
            core->position = core->delay;
        }
        core->playing = false;
    }
}

void Tween::Restart(bool includeDelay)
{
    if (auto core = Live()) {
        Rewind(includeDelay);
        // Must come after Rewind, which always leaves the tween paused.
        core->playing = true;
    }
}

void Tween::Complete()
{
    if (auto core = Live()) {
        Tweens::CompleteCore(*core);
    }
}

void Tween::Kill(bool complete)
{
    if (auto core = Live()) {
        Tweens::KillCore(*core, complete);
    }
}

void Tween::Goto(float seconds, bool andPlay)
{
    if (auto core = Live()) {
        // `seconds` counts from the end of the delay, whereas the core's timeline includes it:
        // delay 1 and seconds 2 go to position 3.
        core->GotoTime(core->delay + std::max(0.0f, seconds), false);
        // Read after the jump, because GotoTime has just decided whether this point is the end.
        core->playing = andPlay && !core->complete;
    }
}

} // namespace Engine
