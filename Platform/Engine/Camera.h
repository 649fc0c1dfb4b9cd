#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine {

// A view into the scene. Nothing is drawn headless; the camera keeps its lens and maps viewport
// points to the screen. The main camera is the first enabled camera on an active object tagged
// "MainCamera".
class Camera : public Component {
public:
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    // (0,0) is the bottom-left of the screen, (1,1) the top-right; z passes through.
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    static Camera* main();

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
};

} // namespace Engine
