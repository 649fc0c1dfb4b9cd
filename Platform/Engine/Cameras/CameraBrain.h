#pragma once

#include "Platform/Engine/Cameras/CameraBlendDefinition.h"
#include "Platform/Engine/Cameras/CameraState.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"

namespace Engine::Cameras {

class VirtualCamera;

// Sits on the main camera and drives it from the virtual cameras: each late frame it picks the live
// one (highest priority among the enabled ones on active objects; ties go to the one activated last),
// blends to a newly live camera over the default blend (the first live camera cuts), then writes
// position, rotation and field of view to its own object and adds the camera shakes in force.
// With no live camera the main camera stays where it is (the shake still applies).
class CameraBrain : public Component {
public:
    const CameraBlendDefinition& DefaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(CameraBlendDefinition blend) { defaultBlend_ = blend; }
    // Blends count real time instead of scaled time.
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    // The incoming camera's weight in the running blend (1 when not blending).
    float BlendWeight() const { return blending_ ? blendWeight_ : 1.0f; }
    // The pose last written, without the shake.
    const CameraState& Output() const { return output_; }

    // (incoming, outgoing) whenever the live camera changes; either may be null.
    Event<VirtualCamera*, VirtualCamera*> CameraActivated;

    // Runs the late-frame step now, advancing blends by `deltaTime`.
    void ManualUpdate(float deltaTime);

protected:
    void LateUpdate() override;

private:
    VirtualCamera* PickLive() const;
    void Apply(bool writeLens);

    CameraBlendDefinition defaultBlend_;
    bool ignoreTimeScale_ = false;
    Ref<VirtualCamera> live_;
    bool hasOutput_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    float blendWeight_ = 1.0f;
    CameraState blendFrom_;
    CameraState output_;
    Vector3 appliedShake_ = Vector3::zero();
};

} // namespace Engine::Cameras
