/*
 * Turns a play time into an offset and lays it either on a target transform or on the camera shake
 * registry. The player calls OnPlay, then OnUpdate each frame, then OnStop; all three go through
 * ApplyOffset, which takes back the previous offset before adding the next.
 */
#include "Platform/Engine/Feedback/CameraShakeFeedback.h"

#include "Platform/Engine/Cameras/CameraShakes.h"
#include "Platform/Engine/Transform.h"

#include <cmath>

namespace Engine::Feedbacks {

Vector3 CameraShakeFeedback::OffsetAt(float time) const
{
    // Halfway through a 0.3 s play the envelope is 1 - 0.15 / 0.3 = 0.5, so amplitude 1 and weight
    // 0.1 give a peak of 0.05.
    const float envelope = RepeatForever() || duration_ <= 0.0f ? 1.0f : Mathf::Clamp01(1.0f - time / duration_);
    const double phase = 2.0 * 3.14159265358979323846 * static_cast<double>(frequency_) * static_cast<double>(time);
    // Unrelated rates per axis, so the path does not trace a line.
    const float x = static_cast<float>(std::sin(phase));
    const float y = static_cast<float>(std::sin(phase * 1.37 + 1.1));
    const float z = static_cast<float>(std::sin(phase * 0.73 + 2.3));
    const float scale = amplitude_ * envelope;
    return {x * axisWeights_.x * scale, y * axisWeights_.y * scale, z * axisWeights_.z * scale};
}

CameraShakeFeedback::~CameraShakeFeedback() { Cameras::CameraShakes::Remove(this); }

void CameraShakeFeedback::OnPlay() { ApplyOffset(OffsetAt(0.0f)); }

void CameraShakeFeedback::OnUpdate(float time) { ApplyOffset(OffsetAt(time)); }

void CameraShakeFeedback::OnStop()
{
    ApplyOffset(Vector3::zero());
    Cameras::CameraShakes::Remove(this);
}

void CameraShakeFeedback::ApplyOffset(Vector3 offset)
{
    // Only the change is laid on a target, so whatever else moves it keeps its say.
    if (Transform* applied = appliedTo_.get()) {
        // Taken from the transform that received it, which may no longer be target_. A transform
        // at 5.1 with offset 0.1, moved by others to 6.1, goes back to 6.
        applied->SetLocalPosition(applied->localPosition() - current_);
    }
    appliedTo_.Reset();
    current_ = offset;
    if (Transform* target = target_.get()) {
        Cameras::CameraShakes::Remove(this);
        target->SetLocalPosition(target->localPosition() + offset);
        appliedTo_.Reset(target);
    } else {
        Cameras::CameraShakes::Set(this, offset);
    }
}

} // namespace Engine::Feedbacks
