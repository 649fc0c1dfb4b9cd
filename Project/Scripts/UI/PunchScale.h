#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Tween.h"

namespace Engine {
class Transform;
}

// The scale punch of the HUD and the result screens: the object swells by `punch` and springs back
// to the scale it had at the call within `duration` seconds, swinging `vibrato` times, each swing
// back reaching `elasticity` of the way out. It ends on the starting scale exactly.
class PunchScale {
public:
    PunchScale() = delete;

    static Engine::Tween Play(Engine::Transform& target, Engine::Vector3 punch, float duration, int vibrato,
                              float elasticity);
};
