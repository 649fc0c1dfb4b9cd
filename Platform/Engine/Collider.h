#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/Component.h"

#include <cstdint>

namespace Engine {

class Rigidbody;

// Base of the volumes the physics step tests. A trigger reports contacts (OnTriggerEnter/Exit on the
// components of both objects) when the other side is a body: a collider with a rigidbody on its object
// or an ancestor, or a character controller. Solid colliders only stop character-controller moves.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // The rigidbody on this object or the nearest ancestor; none for a static collider. Kept between
    // changes of the hierarchy: re-parenting, adding or destroying a component or an object.
    Rigidbody* attachedRigidbody() const;

    // World-space axis-aligned box around the volume.
    virtual Bounds bounds() const = 0;

protected:
    void Awake() override;
    bool TakesFrameSteps() const override { return false; }

    // Counts as the moving side of a trigger contact.
    virtual bool IsBody() const;
    // The space the collider covered since the last physics step (a controller sweeps its moves).
    virtual Bounds ContactBounds() const { return bounds(); }
    virtual void PhysicsStepDone() {}

private:
    friend class Physics;

    bool isTrigger_ = false;
    std::uint64_t activeStamp_ = 0; // the physics step that last saw it active
    mutable Rigidbody* rigidbody_ = nullptr;
    mutable std::uint64_t rigidbodyEpoch_ = 0; // the hierarchy epoch `rigidbody_` was found in
};

} // namespace Engine
