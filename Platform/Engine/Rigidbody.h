#pragma once

#include "Platform/Engine/Component.h"

namespace Engine {

// Marks its object (and the colliders below it) as a body for trigger contacts. The headless engine
// simulates no dynamics: bodies move only where code moves their transforms.
class Rigidbody : public Component {
public:
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

} // namespace Engine
