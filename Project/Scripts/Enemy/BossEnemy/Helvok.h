#pragma once

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

// The boss that, in its critical band, drops back past the runner while the camera turns round,
// and from 20 units behind sends rows of moving minions after it in the witch segment.
class Helvok : public BossEnemy {
public:
    static constexpr float BehindDistance = 20.0f;
    static constexpr float TurnDistance = 5.0f;
    static constexpr float TurnSeconds = 2.0f;

    bool IsStopMoving() const { return _stopMoving; }
    // The boss has not yet fallen 20 behind the runner.
    bool IsReachedDestination() const;
    void MoveBehindPlayer();
    void PrepareFight() override;

protected:
    void OnEnable() override;
    void Update() override;
    Engine::Routine AttackRow() override;

private:
    void ReachBehind();

    bool _stopMoving = false;
    // The follow target has been turned back since the boss was enabled.
    bool _cameraTurned = false;
};
