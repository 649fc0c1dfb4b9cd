#pragma once

#include <cstdint>
#include <string>

// Holder of the run code's small enumerations.
class Enums {
public:
    Enums() = delete;

    // The gesture handed to the first-level tutorial's input filter.
    enum class InputAction : std::int32_t {
        UpSwipe = 0,
        DownSwipe = 1,
        LeftSwipe = 2,
        RightSwipe = 3,
        DoubleTap = 4,
    };

    // The runner's scripted animations.
    enum class AnimationSequence : std::int32_t {
        Tutorial = 0,
        Spawn = 1,
    };
};

std::string ToString(Enums::InputAction action);
std::string ToString(Enums::AnimationSequence sequence);
