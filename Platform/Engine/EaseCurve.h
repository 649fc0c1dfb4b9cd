#pragma once

#include "Platform/Engine/Ease.h"

namespace Engine {

// Eased progress for t in [0, 1]. `overshoot` is the back eases' overshoot and the elastic eases'
// amplitude; `period` the elastic eases' period (0 takes the usual one).
class EaseCurve {
public:
    static constexpr float DefaultOvershoot = 1.70158f;
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float period = 0.0f);
};

} // namespace Engine
