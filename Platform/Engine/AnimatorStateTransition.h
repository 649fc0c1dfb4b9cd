#pragma once

#include "Platform/Engine/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Engine {

// A transition to `destinationState`. It fires when every condition holds and, with an exit time,
// once the source state's normalized time has reached `exitTime` (below 1 in a looping state: from
// that point of every loop until the loop ends). One with neither conditions nor an exit time never fires. The
// cross-fade lasts `duration`: seconds when `hasFixedDuration`, else a fraction of the source state's
// length; the destination starts at `offset` (normalized).
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool hasFixedDuration = true;
    float offset = 0.0f;
    // Only for transitions from any state: may restart the state it is already in.
    bool canTransitionToSelf = true;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter)
    {
        conditions.push_back(AnimatorCondition{mode, threshold, std::move(parameter)});
        return *this;
    }
    AnimatorStateTransition& SetExitTime(float normalized)
    {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorStateTransition& SetDuration(float value, bool fixed = true)
    {
        duration = value;
        hasFixedDuration = fixed;
        return *this;
    }
    AnimatorStateTransition& SetOffset(float normalized)
    {
        offset = normalized;
        return *this;
    }
    AnimatorStateTransition& SetCanTransitionToSelf(bool value)
    {
        canTransitionToSelf = value;
        return *this;
    }
};

} // namespace Engine
