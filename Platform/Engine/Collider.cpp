/*
 * Registers a collider with Physics on Awake and finds the rigidbody that makes it count as a
 * body.
 */
#include "Platform/Engine/Collider.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/World.h"

namespace Engine {

Rigidbody* Collider::attachedRigidbody() const
{
    // A null result is kept as well, so a static collider searches its parents once per epoch.
    if (rigidbodyEpoch_ != World::HierarchyEpoch()) {
        rigidbody_ = gameObject().GetComponentInParent<Rigidbody>();
        rigidbodyEpoch_ = World::HierarchyEpoch();
    }
    return rigidbody_;
}

void Collider::Awake() { Physics::Instance().Register(*this); }

bool Collider::IsBody() const { return attachedRigidbody() != nullptr; }

} // namespace Engine
