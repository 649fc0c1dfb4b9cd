#pragma once

#include "Project/Scripts/Enemy/Enemy.h"

// A runner that charges the player along its lane once its volume is entered. Whatever the runner
// does it dies on it, unless a protective ability lets it through; the enemy then runs on.
class MovingEnemy : public Enemy {
public:
    void OnAttack() override;
    // Bound to the enemy's trigger volume: it starts running toward the runner.
    void OnMove();

protected:
    void Update() override;
    void onCollisionStart(Engine::Collider& other) override;
};
