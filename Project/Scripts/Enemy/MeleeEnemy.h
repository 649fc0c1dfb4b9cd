#pragma once

#include "Project/Scripts/Enemy/PlayerTriggerModes.h"

// A fighter that stands on its lane: a running runner dies on it; a jumping, sliding or switching
// one (or a protected one) knocks it away along a lane curve.
class MeleeEnemy : public PlayerTriggerModes {
public:
    void OnAttack() override;

protected:
    void onCollisionStart(Engine::Collider& other) override;
};
