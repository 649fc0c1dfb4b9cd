/*
 * Registers colliders with the physics on waking and looks up their rigidbody anew on each call,
 * so hierarchy changes need no notification.
 */
#include "Platform/Engine/Collider.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/Rigidbody.h"

namespace Engine {

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::Awake() { Physics::Instance().Register(*this); }

bool Collider::IsBody() const { return attachedRigidbody() != nullptr; }

} // namespace Engine
