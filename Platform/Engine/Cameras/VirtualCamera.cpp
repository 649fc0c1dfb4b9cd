/*
 * Keeps the list of enabled virtual cameras in activation order and works out a camera's pose.
 * OnEnable and OnDisable maintain the list, while UpdateCameraState turns the targets into a
 * position and rotation, writes them to the camera's own transform and stores the same pose with
 * the lens in its state.
 */
#include "Platform/Engine/Cameras/VirtualCamera.h"

#include "Platform/Engine/Cameras/CameraBrain.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <algorithm>

namespace Engine::Cameras {

namespace {

struct Registry {
    std::vector<Ref<VirtualCamera>> active;
    std::uint64_t lastStamp = 0;
};

Registry& Cameras()
{
    static Registry registry;
    return registry;
}

} // namespace

void VirtualCamera::OnEnable()
{
    Registry& registry = Cameras();
    activationStamp_ = ++registry.lastStamp;
    // Dropping this camera's old entry before appending keeps it listed once and moves it to the
    // end; entries whose Ref is empty go too.
    std::erase_if(registry.active, [this](const Ref<VirtualCamera>& c) { return !c || c.get() == this; });
    registry.active.emplace_back(this);
}

void VirtualCamera::OnDisable()
{
    std::erase_if(Cameras().active, [this](const Ref<VirtualCamera>& c) { return !c || c.get() == this; });
}

void VirtualCamera::ResetStatics() { Cameras() = Registry{}; }

std::vector<VirtualCamera*> VirtualCamera::ActiveCameras()
{
    std::vector<VirtualCamera*> out;
    for (const auto& camera : Cameras().active) {
        if (camera && camera->isActiveAndEnabled()) {
            out.push_back(camera.get());
        }
    }
    return out;
}

void VirtualCamera::UpdateCameraState()
{
    Transform& own = transform();
    Vector3 position = own.position();
    Quaternion rotation = own.rotation();
    if (const Transform* follow = Follow()) {
        // With LockToTarget, a target turned 180 degrees about y takes the default offset (0, 0,
        // -10) to (0, 0, 10).
        const Vector3 offset =
            binding_ == BindingMode::LockToTarget ? follow->rotation() * followOffset_ : followOffset_;
        position = follow->position() + offset;
        if (aim_ == AimMode::SameAsFollowTarget) {
            rotation = follow->rotation();
        }
    }
    // Runs after the follow step because the direction starts from the new position; a usable
    // direction replaces the rotation chosen above.
    if (const Transform* lookAt = LookAt()) {
        const Vector3 direction = lookAt->position() - position;
        // Standing on the target leaves the aim as it was.
        if (direction.sqrMagnitude() > 1e-10f) {
            rotation = Quaternion::LookRotation(direction);
        }
    }
    own.SetPosition(position);
    own.SetRotation(rotation);
    state_.position = position;
    state_.rotation = rotation;
    state_.lens = lens_;
}

bool VirtualCamera::IsLive() const
{
    for (CameraBrain* brain : World::FindObjectsOfType<CameraBrain>()) {
        if (brain->ActiveVirtualCamera() == this) {
            return true;
        }
    }
    return false;
}

} // namespace Engine::Cameras
