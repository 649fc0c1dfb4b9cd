#pragma once

#include "Project/Scripts/Core/DynamicColliderObject.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Rigidbody.h"

#include <string>

// A second contact-filter base with the same settings and filter as DynamicColliderObject that
// also takes its object's rigid body. Kept for scene objects that want a body of their own; no run
// object derives from it.
class DynamicObject : public Engine::Component {
public:
    using CollisionCheckType = DynamicColliderObject::CollisionCheckType;
    using CollisionSettings = DynamicColliderObject::CollisionSettings;

    CollisionSettings collisionSettings;
    // The object's own collider and rigid body, taken at wake.
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Rigidbody> rigidbody;

    bool Accepts(const std::string& tag) const { return DynamicColliderObject::Accepts(collisionSettings, tag); }

protected:
    // Every subclass calls this first.
    void Awake() override;
    // The other collider of an accepted contact.
    virtual void onCollisionStart(Engine::Collider& collision) = 0;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnControllerColliderHit(Engine::ControllerColliderHit& hit) override;
};
