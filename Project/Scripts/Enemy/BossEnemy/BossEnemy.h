#pragma once

#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Enemy/Enemy.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <string>

class QuadraticCurve;

// Base of every boss of a story level: an enemy that runs ahead of the runner and is hurt only by
// thrown objects kicked back at it. So far it carries what the level client and the thrown objects
// need: placement at its first wake, the origin-reset ride, the flags the level client sets, a fresh
// fight for each boss phase built, the return curves of kicked objects and the damage they do. The
// attack rows, bands and variants come with the bosses' own work.
class BossEnemy : public Enemy {
public:
    enum class HealthState : std::int32_t {
        Normal = 0,
        Weak = 1,
        Critical = 2,
    };

    // Start distance ahead of the runner.
    static constexpr float Distance = 15.0f;

    // Set by the level client: the boss of a level without a release runs away when nearly beaten.
    bool runAway = false;
    // The intro camera is still to play.
    bool activateBossCam = false;
    HealthState CurrentHealthState = HealthState::Normal;
    // The boss's own return curves for kicked objects.
    Engine::Ref<QuadraticCurve> curveOnLeftLane;
    Engine::Ref<QuadraticCurve> curveOnSameLane;
    Engine::Ref<QuadraticCurve> curveOnRightLane;
    // The hit flash.
    Engine::Ref<Engine::GameObject> hitVfx;
    float MaxHealth() const { return _maxHealth; }

    // At the first wake: full health recorded, tagged "BossEnemy", placed ahead of the runner.
    void Init() override;
    // The enemy reset, then the boss object goes inactive.
    void ResetEnemy() override;
    // The boss object lives on in the pools across runs: each new boss phase starts a fresh fight
    // at the health it first woke with.
    void PrepareFight();
    // Player::OnResetOrigin: back to the remembered pose.
    void ResetOrigin();
    // A kicked object hit the boss: the HUD bar shows the health before the hit, then the damage.
    virtual void OnDamaged(float damage);
    // RightLaneObstacle and LeftLaneObstacle their side's curve, anything else the same-lane one.
    const QuadraticCurve* GetCurve(::CurveOnLane curveOnLane) const;
    // Shows `vfx` for `duration` s of scaled time.
    Engine::Routine PlayStopVfxEffect(Engine::Ref<Engine::GameObject> vfx, float duration);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void onCollisionStart(Engine::Collider& collision) override;
    // A boss is not reset when the runner passes it.
    void LateUpdate() override {}

    // A half turn about the vertical axis: the boss faces the runner.
    Engine::Quaternion _rotation{0.0f, 1.0f, 0.0f, 0.0f};
    Engine::Vector3 _position{0.0f, 0.0f, Distance};
    float _maxHealth = 0.0f;
    int _obstacleIndex = 0;
};

std::string ToString(BossEnemy::HealthState state);
