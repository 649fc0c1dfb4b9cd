#pragma once

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

#include "Platform/Engine/Sprite.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

// A boss that throws obstacle rows only. Where the level frees nobody (runAway), the hit that would
// take it below 10 health makes it turn to the camera with a speech bubble and flee instead: 3 s
// later it speeds off with health 0, and it vanishes 150 units ahead of the runner.
class ZhurikNormal : public BossEnemy {
public:
    static constexpr float RunAwayHealth = 10.0f;
    static constexpr float RunAwaySpeed = 40.0f;
    static constexpr float VanishDistance = 150.0f;

    std::vector<Engine::SpriteRef> bubbleMsgSprites;
    Engine::Ref<Engine::SpriteRenderer> bubbleMsg;

    // The escape has begun in this fight.
    bool IsRunningAway() const { return _runningAway; }

    void PrepareFight() override;
    void OnDamaged(float damage) override;
    void ResetOrigin() override;
    void ActivateBubble();
    void DeActivateBubble();

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    bool EndsOnRunnerDeath() const override { return false; }
    Engine::Routine AttackRow() override;

private:
    Engine::Routine RunAway();

    bool _runningAway = false;
};
