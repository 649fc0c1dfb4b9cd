/*
 * Turns the active virtual cameras into one pose for this object, once per late frame. A step
 * picks the live camera, refreshes its state, mixes that state into output_ and then writes
 * output_ plus the current shake to the transform. output_ itself stays free of shake, so blends
 * start from a steady pose.
 */
#include "Platform/Engine/Cameras/CameraBrain.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/CameraShakes.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Engine::Cameras {

void CameraBrain::LateUpdate() { ManualUpdate(ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

VirtualCamera* CameraBrain::PickLive() const
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::ActiveCameras()) {
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->ActivationStamp() > best->ActivationStamp())) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::ManualUpdate(float deltaTime)
{
    VirtualCamera* live = PickLive();
    VirtualCamera* previous = live_.get();
    if (live != previous) {
        // A blend starts from wherever the main camera is now, mid-blend included.
        blending_ = live != nullptr && hasOutput_ && !defaultBlend_.IsCut();
        blendFrom_ = output_;
        blendElapsed_ = 0.0f;
        blendWeight_ = 0.0f;
        live_.Reset(live);
        // Listeners already see the new live camera, but output_ still holds the previous pose.
        CameraActivated.Invoke(live, previous);
    }
    if (live == nullptr) {
        // Nothing drives the camera: whoever moves it keeps it, and only the shake is laid on top.
        const Transform& own = transform();
        // The transform still carries the last shake. Taking it off first keeps shakes from piling
        // up: 5.2 with 0.2 applied goes back to 5.
        output_.position = own.position() - appliedShake_;
        output_.rotation = own.rotation();
        Apply(false);
        return;
    }
    live->UpdateCameraState();
    const CameraState& target = live->State();
    if (blending_) {
        blendElapsed_ += deltaTime;
        const float fraction = blendElapsed_ / defaultBlend_.time;
        // With the default two-second ease, 0.5 s gives fraction 0.25 and weight 0.0625 * 2.5 =
        // 0.15625.
        blendWeight_ = defaultBlend_.Weight(fraction);
        output_ = CameraState::Lerp(blendFrom_, target, blendWeight_);
        // The tolerance ends a blend whose summed float steps land just short of 1.
        if (fraction >= 1.0f - 1e-4f) {
            blending_ = false;
            output_ = target;
        }
    } else {
        output_ = target;
    }
    hasOutput_ = true;
    Apply(true);
}

void CameraBrain::Apply(bool writeLens)
{
    Transform& own = transform();
    appliedShake_ = CameraShakes::Total();
    own.SetPosition(output_.position + appliedShake_);
    own.SetRotation(output_.rotation);
    // Without a live camera the lens is left as others set it.
    if (Camera* camera = writeLens ? GetComponent<Camera>() : nullptr) {
        camera->SetFieldOfView(output_.lens.FieldOfView);
        camera->SetNearClipPlane(output_.lens.NearClipPlane);
        camera->SetFarClipPlane(output_.lens.FarClipPlane);
    }
}

} // namespace Engine::Cameras
