#pragma once

#include "Project/Scripts/Enemy/Enemy.h"

#include "Platform/Engine/Event.h"

// A minion a boss spawns behind the runner: it runs after the runner, 3 units/s faster, and goes
// back to its pool once it is resetDistance ahead of the runner, when the runner dies, or after
// killing it. It follows the floating origin.
class MovingSpawnEnemy : public Enemy {
public:
    // Units/s on top of the runner's speed.
    static constexpr float ChaseBoost = 3.0f;

    // Starts the run.
    void OnMove();
    void ResetEnemy() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void onCollisionStart(Engine::Collider& other) override;

private:
    void OnResetOrigin();
    Engine::Subscription _resetOriginSubscription;
};
