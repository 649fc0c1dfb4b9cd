#pragma once

#include "Platform/Engine/Object.h"

namespace Engine {

class Selectable;

// Where the focus goes from a selectable when a remote's arrows are pressed. Kept as data for the
// game's own focus code: the headless engine moves no focus by itself.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    // Explicit mode only.
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

} // namespace Engine
