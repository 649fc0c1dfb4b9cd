#pragma once

#include "Project/Scripts/Core/DynamicColliderObject.h"

#include "Platform/Engine/Event.h"

// What a ranged enemy throws: it flies along world -z toward the runner and hides itself once it is
// resetDistance behind the runner or has killed it. Only a protective ability saves the runner,
// because the contact tests the runner's own tag, never the weapon's.
class Weapon : public DynamicColliderObject {
public:
    // Units/s.
    float speed = 0.0f;
    float resetDistance = 0.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void onCollisionStart(Engine::Collider& other) override;

private:
    // A weapon in the air keeps its place relative to the runner when the origin moves back.
    void OnResetOrigin();
    Engine::Subscription _resetOriginSubscription;
};
