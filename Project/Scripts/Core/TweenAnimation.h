#pragma once

#include "Platform/Engine/Ease.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"

#include <cstdint>

// One designed step of a TweenAnimator.
struct TweenAnimation {
    enum class TweenType : std::int32_t {
        LocalMove = 0,
        Rotate = 1,
    };

    TweenType type = TweenType::LocalMove;
    Engine::Ease easeType = Engine::Ease::Linear;
    // Runs together with the step before instead of after it.
    bool shouldJoin = false;
    // Local position for LocalMove, Euler angles added around the local axes for Rotate.
    Engine::Vector3 target;
    float duration = 0.0f;
    // Raised when the step completes.
    Engine::Event<> action;
};
