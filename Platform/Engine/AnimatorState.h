#pragma once

#include "Platform/Engine/AnimatorStateTransition.h"
#include "Platform/Engine/Math.h"

#include <deque>
#include <string>

namespace Engine {

// One state of a layer: the clip it stands for is reduced to a length, a loop flag and the root
// motion it carries (a velocity in the object's local space, per second of clip time).
struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    Vector3 rootMotionVelocity = Vector3::zero();
    // Checked in order; the first that may fire does. A deque keeps references stable while building.
    std::deque<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(std::string destination)
    {
        transitions.emplace_back();
        transitions.back().destinationState = std::move(destination);
        return transitions.back();
    }
};

} // namespace Engine
