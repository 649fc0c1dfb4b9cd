/*
 * Scales viewport fractions to screen pixels and finds the main camera by scanning the world anew
 * on each call, so nothing is cached and the result is null when no camera qualifies.
 */
#include "Platform/Engine/Camera.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/World.h"

namespace Engine {

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
            viewport.z};
}

Camera* Camera::main()
{
    for (Camera* camera : World::FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace Engine
