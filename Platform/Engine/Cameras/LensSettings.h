#pragma once

namespace Engine::Cameras {

// The lens a virtual camera hands to the main camera when it is live.
struct LensSettings {
    float FieldOfView = 60.0f;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
};

} // namespace Engine::Cameras
