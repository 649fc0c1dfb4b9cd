/*
 * Moves a capsule by a requested step, clamps it to the ground and reports the solids it ends up
 * touching. Move also grows a swept box that ContactBounds hands to the physics, and
 * PhysicsStepDone shrinks it back to the current box. sweptEnd_ ties the sweep to a position, so a
 * transform changed elsewhere invalidates it.
 */
#include "Platform/Engine/CharacterController.h"

#include "Platform/Engine/ControllerColliderHit.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// A bottom this close to the ground rests on it.
constexpr float GroundContact = 1e-4f;

// The nearest face of `box` to `p`, for a hit's normal.
Vector3 FaceNormal(const Bounds& box, Vector3 p)
{
    const Vector3 lo = box.min();
    const Vector3 hi = box.max();
    // The order must match `normals`. A point outside the box gives negative distances, hence the
    // absolute values below; ties go to the earlier face.
    const float distances[6] = {p.x - lo.x, hi.x - p.x, p.y - lo.y, hi.y - p.y, p.z - lo.z, hi.z - p.z};
    const Vector3 normals[6] = {Vector3::left(), Vector3::right(), Vector3::down(),
                                Vector3::up(),   Vector3::back(),  Vector3::forward()};
    int best = 0;
    for (int i = 1; i < 6; ++i) {
        if (std::fabs(distances[i]) < std::fabs(distances[best])) {
            best = i;
        }
    }
    return normals[best];
}
} // namespace

GameObject& ControllerColliderHit::gameObject() const { return collider_->gameObject(); }

Transform& ControllerColliderHit::transform() const { return collider_->transform(); }

Bounds CharacterController::bounds() const
{
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
    // A capsule is never shorter than its two caps. Height 2 and radius 0.5 under scale (3, 1, 1)
    // give r = 1.5 and a half height raised from 1 to 1.5.
    const float halfHeight = std::max(height_ * 0.5f * std::fabs(scale.y), r);
    return Bounds(t.TransformPoint(center_), Vector3{r, halfHeight, r} * 2.0f);
}

CollisionFlags CharacterController::Move(Vector3 motion)
{
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    Transform& t = transform();
    const Vector3 start = t.position();
    const Bounds before = bounds();
    // A transform set by code in between (a floating-origin reset, a revive) starts a new sweep.
    if (!hasSweep_ || !(start == sweptEnd_)) {
        swept_ = before;
        hasSweep_ = true;
    }

    Vector3 end = start + motion;
    CollisionFlags flags = CollisionFlags::None;
    // The distance from the transform's origin down to the capsule's bottom turns the ground
    // height into a lowest origin height. With an offset of 1 over ground 0, an end at 0.7 is
    // raised to 1, while 1.00005 stays put but still counts as contact.
    const float bottomOffset = start.y - before.min().y;
    const float lowest = Physics::GroundHeight + bottomOffset;
    if (end.y <= lowest + GroundContact) {
        end.y = std::max(end.y, lowest);
        // An upward move does not ground the controller, even if it ends within contact range.
        if (motion.y <= 0.0f) {
            flags = flags | CollisionFlags::Below;
        }
    }
    t.SetPosition(end);
    isGrounded_ = HasFlag(flags, CollisionFlags::Below);
    const float dt = Time::deltaTime();
    // Uses the displacement after the ground clamp; a zero time step gives zero instead of
    // dividing.
    velocity_ = dt > 0.0f ? (end - start) / dt : Vector3::zero();

    const Bounds after = bounds();
    swept_.Encapsulate(after);
    sweptEnd_ = end;

    // Solids are tested against the end box, not the sweep. Any overlap sets Sides, whichever face
    // was met.
    Physics::Instance().SolidOverlaps(*this, after, hits_);
    if (!hits_.empty()) {
        flags = flags | CollisionFlags::Sides;
    }
    collisionFlags_ = flags;
    if (hits_.empty()) {
        return flags;
    }

    // Handlers may call Move again, which refills hits_, or destroy objects, so the loop works on
    // its own list of references.
    std::vector<Ref<Collider>> hits(hits_.begin(), hits_.end());
    const Vector3 moved = end - start;
    const float length = moved.magnitude();
    const Vector3 direction = moved.normalized();
    Ref<CharacterController> self(this);
    for (auto& ref : hits) {
        Collider* other = ref.get();
        if (other == nullptr || !self || !isActiveAndEnabled()) {
            continue;
        }
        const Bounds box = other->bounds();
        const Vector3 point = box.ClosestPoint(after.center());
        ControllerColliderHit hit(*this, *other, point, FaceNormal(box, point), direction, length);
        // Listed before any handler runs, since a handler may change the object's components.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : gameObject().components()) {
            receivers.emplace_back(c.get());
        }
        for (auto& receiver : receivers) {
            Component* c = receiver.get();
            if (c == nullptr || !c->isActiveAndEnabled() || !ref) {
                continue;
            }
            try {
                c->OnControllerColliderHit(hit);
            } catch (...) {
                // An exception is logged here so that the remaining receivers still get the hit.
                Debug::LogException(std::current_exception(), c);
            }
        }
    }
    return flags;
}

Bounds CharacterController::ContactBounds() const
{
    // After an outside position change the old sweep no longer applies, so only the current box
    // counts.
    if (!hasSweep_ || !(transform().position() == sweptEnd_)) {
        return bounds();
    }
    return swept_;
}

void CharacterController::PhysicsStepDone()
{
    swept_ = bounds();
    sweptEnd_ = transform().position();
    hasSweep_ = true;
}

} // namespace Engine
