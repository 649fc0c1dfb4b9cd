#pragma once

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

// The weakest boss: it never plays its attack animation, has no critical stage (its low band throws
// as its weak band does) and keeps throwing over a dead runner until a revive restarts it.
class ZhurikWeak : public BossEnemy {
protected:
    void OnEnable() override;
    void Update() override;
    bool EndsOnRunnerDeath() const override { return false; }
    Engine::Routine AttackRow() override;
};
