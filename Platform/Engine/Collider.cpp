#include "Platform/Engine/Collider.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/Rigidbody.h"

namespace Engine {

Rigidbody* Collider::attachedRigidbody() const
{
    if (rigidbodyEpoch_ != hierarchyEpoch_) {
        rigidbody_ = gameObject().GetComponentInParent<Rigidbody>();
        rigidbodyEpoch_ = hierarchyEpoch_;
    }
    return rigidbody_;
}

void Collider::Awake() { Physics::Instance().Register(*this); }

bool Collider::IsBody() const { return attachedRigidbody() != nullptr; }

} // namespace Engine
