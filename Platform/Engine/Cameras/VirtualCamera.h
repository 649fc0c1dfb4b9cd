#pragma once

#include "Platform/Engine/Cameras/CameraState.h"
#include "Platform/Engine/Cameras/LensSettings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Transform;
}

namespace Engine::Cameras {

// A camera placement that the main camera's brain can take over. While enabled on an active object
// it competes for the main camera: the highest Priority wins, and among equals the one activated
// last. Its body follows the Follow target at FollowOffset; its aim looks at the LookAt target.
class VirtualCamera : public Component {
public:
    // Where FollowOffset is measured: in world axes, or in the Follow target's own axes (so turning
    // the target swings the camera round it).
    enum class BindingMode { WorldSpace, LockToTarget };
    // Without a LookAt target: keep the camera's own rotation, or take the Follow target's.
    enum class AimMode { DoNothing, SameAsFollowTarget };

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Transform* Follow() const { return follow_.get(); }
    void SetFollow(Transform* target) { follow_.Reset(target); }
    Transform* LookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* target) { lookAt_.Reset(target); }

    LensSettings& Lens() { return lens_; }
    const LensSettings& Lens() const { return lens_; }
    float FieldOfView() const { return lens_.FieldOfView; }
    void SetFieldOfView(float degrees) { lens_.FieldOfView = degrees; }

    Vector3 FollowOffset() const { return followOffset_; }
    void SetFollowOffset(Vector3 offset) { followOffset_ = offset; }
    BindingMode Binding() const { return binding_; }
    void SetBinding(BindingMode mode) { binding_ = mode; }
    AimMode Aim() const { return aim_; }
    void SetAim(AimMode mode) { aim_ = mode; }

    // The pose computed at the last update; the camera's own transform holds the same.
    const CameraState& State() const { return state_; }
    // Places the camera from its targets (and moves its own transform there).
    void UpdateCameraState();

    // The live camera of a brain.
    bool IsLive() const;
    // Higher for the one activated later; ties of priority go to the higher stamp.
    std::uint64_t ActivationStamp() const { return activationStamp_; }

    // Enabled cameras on active objects, in activation order.
    static std::vector<VirtualCamera*> ActiveCameras();
    static void ResetStatics();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool TakesFrameSteps() const override { return false; }

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    LensSettings lens_;
    Vector3 followOffset_ = {0.0f, 0.0f, -10.0f};
    BindingMode binding_ = BindingMode::LockToTarget;
    AimMode aim_ = AimMode::DoNothing;
    CameraState state_;
    std::uint64_t activationStamp_ = 0;
};

} // namespace Engine::Cameras
