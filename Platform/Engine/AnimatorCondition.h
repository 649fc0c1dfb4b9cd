#pragma once

#include <string>

namespace Engine {

// If / IfNot test a bool or a trigger; Greater and Less a float or an int; Equals and NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    std::string parameter;
};

} // namespace Engine
