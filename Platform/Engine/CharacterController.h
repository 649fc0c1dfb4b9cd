#pragma once

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Math.h"

#include <vector>

namespace Engine {

// Which sides of the controller touched something during the last move.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// A kinematic upright capsule moved only by Move. The ground is the plane y = 0: a move never takes
// the capsule's bottom below it, and a move that ends resting on it (not moving up) leaves the
// controller grounded. Solid colliders that the capsule's box overlaps after a move are reported to
// OnControllerColliderHit on the controller's object, in creation order; they do not stop the move.
// The controller counts as a body for triggers, with the space its moves swept since the last
// physics step, so a fast runner cannot pass through a thin trigger between two steps.
class CharacterController : public Collider {
public:
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }

    bool isGrounded() const { return isGrounded_; }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // The last move's displacement over the frame's scaled time.
    Vector3 velocity() const { return velocity_; }

    CollisionFlags Move(Vector3 motion);

    Bounds bounds() const override;

protected:
    bool IsBody() const override { return true; }
    Bounds ContactBounds() const override;
    void PhysicsStepDone() override;

private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
    Vector3 center_ = Vector3::zero();
    bool isGrounded_ = false;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_ = Vector3::zero();

    Bounds swept_;
    Vector3 sweptEnd_;
    bool hasSweep_ = false;
    std::vector<Collider*> hits_;
};

} // namespace Engine
