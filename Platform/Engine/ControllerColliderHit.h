#pragma once

#include "Platform/Engine/Math.h"

namespace Engine {

class CharacterController;
class Collider;
class GameObject;
class Transform;

// What a character controller's move ran into; valid for the duration of the callback.
class ControllerColliderHit {
public:
    ControllerColliderHit(CharacterController& controller, Collider& collider, Vector3 point, Vector3 normal,
                          Vector3 moveDirection, float moveLength)
        : controller_(&controller), collider_(&collider), point_(point), normal_(normal), moveDirection_(moveDirection),
          moveLength_(moveLength)
    {}

    CharacterController& controller() const { return *controller_; }
    Collider& collider() const { return *collider_; }
    GameObject& gameObject() const;
    Transform& transform() const;
    // The point of the other box nearest the controller's centre, and the face normal there.
    Vector3 point() const { return point_; }
    Vector3 normal() const { return normal_; }
    Vector3 moveDirection() const { return moveDirection_; }
    float moveLength() const { return moveLength_; }

private:
    CharacterController* controller_;
    Collider* collider_;
    Vector3 point_;
    Vector3 normal_;
    Vector3 moveDirection_;
    float moveLength_;
};

} // namespace Engine
