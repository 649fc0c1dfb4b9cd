#pragma once

#include "Platform/Engine/Math.h"

namespace Engine::Cameras {

// The shake offsets in force on the main camera, one per source (a shake feedback). The camera brain
// adds their sum to the pose it writes each late frame. Cleared at every world reset.
class CameraShakes {
public:
    static void Set(const void* source, Vector3 offset);
    static void Remove(const void* source);
    static Vector3 Total();
    static int Count();
    static void ResetStatics();
};

} // namespace Engine::Cameras
