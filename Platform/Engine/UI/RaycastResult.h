#pragma once

#include "Platform/Engine/Object.h"

namespace Engine {

class GameObject;
class GraphicRaycaster;

// One thing a UI ray hit: the object of the graphic, the raycaster that found it, and how high it
// draws (a higher depth draws over a lower one).
struct RaycastResult {
    Ref<GameObject> gameObject;
    const GraphicRaycaster* module = nullptr;
    int depth = 0;
};

} // namespace Engine
