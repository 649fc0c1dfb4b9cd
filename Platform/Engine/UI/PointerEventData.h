#pragma once

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

namespace Engine {

class GameObject;

// One pointer's gesture as the UI handlers see it: where it is and what it went over and pressed.
// The events of one gesture share one of these.
struct PointerEventData {
    Vector2 position;
    // The object the pointer entered last and has not left; empty once it left.
    Ref<GameObject> pointerEnter;
    // The object the pointer went down on; empty once it came up.
    Ref<GameObject> pointerPress;
    // Clicks that this gesture delivered.
    int clickCount = 0;
};

} // namespace Engine
