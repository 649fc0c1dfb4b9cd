#pragma once

#include "Platform/Engine/Feedback/Feedback.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class Transform;
}

namespace Engine::Feedbacks {

// Shakes the main camera (through its camera brain), or a given transform, with an offset that
// swings Frequency times a second. The peak offset on each axis is Amplitude x AxisWeights; a single
// play fades linearly to rest over Duration, while a shake that repeats until stopped keeps its
// strength. The motion is a fixed pattern of sines, so every run repeats it exactly.
class CameraShakeFeedback : public Feedback {
public:
    ~CameraShakeFeedback() override;

    float Amplitude() const { return amplitude_; }
    void SetAmplitude(float amplitude) { amplitude_ = amplitude; }
    float Frequency() const { return frequency_; }
    void SetFrequency(float hertz) { frequency_ = hertz; }
    void SetDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }
    float Duration() const override { return duration_; }
    Vector3 AxisWeights() const { return axisWeights_; }
    void SetAxisWeights(Vector3 weights) { axisWeights_ = weights; }

    // When set, the shake moves this transform's local position instead of the main camera.
    Transform* Target() const { return target_.get(); }
    void SetTarget(Transform* target) { target_.Reset(target); }

    // The offset `time` seconds into a play.
    Vector3 OffsetAt(float time) const;
    Vector3 CurrentOffset() const { return current_; }

protected:
    void OnPlay() override;
    void OnUpdate(float time) override;
    void OnStop() override;

private:
    void ApplyOffset(Vector3 offset);

    float amplitude_ = 1.0f;
    float frequency_ = 10.0f;
    float duration_ = 0.3f;
    Vector3 axisWeights_ = {0.1f, 0.1f, 0.0f};
    Ref<Transform> target_;
    Ref<Transform> appliedTo_;
    Vector3 current_ = Vector3::zero();
};

} // namespace Engine::Feedbacks
