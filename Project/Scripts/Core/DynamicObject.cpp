/*
 * Takes the object's collider and rigid body at wake, then forwards trigger and controller
 * contacts to onCollisionStart when the shared tag filter accepts the other object's tag.
 */
#include "Project/Scripts/Core/DynamicObject.h"

#include "Platform/Engine/ControllerColliderHit.h"

void DynamicObject::Awake()
{
    collider.Reset(GetComponent<Engine::Collider>());
    rigidbody.Reset(GetComponent<Engine::Rigidbody>());
}

void DynamicObject::OnTriggerEnter(Engine::Collider& other)
{
    if (Accepts(other.tag())) {
        onCollisionStart(other);
    }
}

void DynamicObject::OnControllerColliderHit(Engine::ControllerColliderHit& hit)
{
    if (Accepts(hit.collider().tag())) {
        onCollisionStart(hit.collider());
    }
}
