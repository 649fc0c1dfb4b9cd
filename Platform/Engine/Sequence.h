#pragma once

#include "Platform/Engine/Tween.h"

#include <functional>
#include <memory>

namespace Engine {

// Tweens placed on one timeline. A tween added here leaves the runner and moves only with the
// sequence; add it before the sequence first runs, and set it up (ease, delay, loops) before adding.
// When time jumps, the tweens are brought up in order of their start, so one that follows another on
// the same property starts from where the first ended. Callbacks inside run when the sequence
// reaches their time.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last.
    Sequence& Join(const Tween& tween);
    // At `atPosition` seconds.
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class Tweens;
    using Tween::Tween;
    static std::shared_ptr<detail::TweenCore> MakeCore();
};

} // namespace Engine
