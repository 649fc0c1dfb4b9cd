#pragma once

#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Enemy/Enemy.h"
#include "Project/Scripts/ScriptableObjects/Patterns.h"
#include "Project/Scripts/ScriptableObjects/SpawnDataOnLane.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class QuadraticCurve;
class SpawnData;

// Base of every boss of a story level: an enemy that runs ahead of the runner, throws rows of
// objects and minions down the three lanes, escalates through its health bands and is hurt only by
// thrown objects kicked back at it. The variants own their movement and attack routine; this class
// gives the shared rows, bands, damage and the standard routine they follow.
class BossEnemy : public Enemy {
public:
    enum class HealthState : std::int32_t {
        Normal = 0,
        Weak = 1,
        Critical = 2,
    };

    // Start distance ahead of the runner.
    static constexpr float Distance = 15.0f;

    // Thrown objects for Dodge and Kick cells, minions for Melee and MovingEnemy cells.
    std::vector<Engine::Prefab> dodgePrefabs;
    std::vector<Engine::Prefab> kickPrefabs;
    std::vector<Engine::Prefab> meleeMinionPrefabs;
    // The boss's own return curves for kicked objects.
    Engine::Ref<QuadraticCurve> curveOnLeftLane;
    Engine::Ref<QuadraticCurve> curveOnSameLane;
    Engine::Ref<QuadraticCurve> curveOnRightLane;
    // Band thresholds, normalHealth > weakHealth > criticalHealth.
    float normalHealth = 0.0f;
    float weakHealth = 0.0f;
    float criticalHealth = 0.0f;
    // What the boss camera follows during the intro.
    Engine::Ref<Engine::GameObject> followTarget;
    // Rows may be thrown; cleared inside a StopSpawning volume.
    bool canThrow = true;
    // Band-change effects and the hit flash.
    Engine::Ref<Engine::GameObject> weakStageVfx;
    Engine::Ref<Engine::GameObject> criticalStageVfx;
    Engine::Ref<Engine::GameObject> hitVfx;
    // Set by the level client: the boss of a level without a release runs away when nearly beaten.
    bool runAway = false;
    // The wait after a row: the delay of the last row spawned.
    float SpawnInterval = 1.0f;
    // The intro camera is still to play.
    bool activateBossCam = false;
    HealthState CurrentHealthState = HealthState::Normal;
    // Added to the runner's speed by a fleeing boss.
    float runAwaySpeed = 0.0f;
    // Camera target of the escape.
    Engine::Ref<Engine::GameObject> lessHeathCineCamera;

    float MaxHealth() const { return _maxHealth; }
    int CurrentPattern() const { return _currentPattern; }
    int PatternIndex() const { return _patternIndex; }
    int ObstacleIndex() const { return _obstacleIndex; }
    // The intro's boss camera is on.
    bool IsBossCamOn() const { return _bossCamOn; }

    // At the first wake: full health recorded, the HUD bar full, tagged "BossEnemy", placed ahead
    // of the runner facing it.
    void Init() override;
    // The enemy reset, then the boss object goes inactive.
    void ResetEnemy() override;
    // The boss object lives on in the pools across runs: each new boss phase starts a fresh fight
    // at the health it first woke with.
    virtual void PrepareFight();
    // Player::OnResetOrigin: back to the remembered pose.
    virtual void ResetOrigin();
    // A kicked object hit the boss: the HUD bar shows the health before the hit, then the damage.
    virtual void OnDamaged(float damage);
    // RightLaneObstacle and LeftLaneObstacle their side's curve, anything else the same-lane one.
    const QuadraticCurve* GetCurve(::CurveOnLane curveOnLane) const;
    // Shows `vfx` for `duration` s of scaled time.
    Engine::Routine PlayStopVfxEffect(Engine::Ref<Engine::GameObject> vfx, float duration);
    void CanThrowWeapon(bool value) { canThrow = value; }

    // The rows. Each sets SpawnInterval to the row's delay; a missing or empty list logs and skips.
    void ThrowWeapons();
    void ThrowWeaponsAndSpawnEnemies();
    void SpawnMovingPattern(const std::vector<SpawnDataOnLane>& pattern);
    void SetPattern();
    // The band's current pattern, chosen anew when the index lies outside the list; null when the
    // band has no patterns.
    const Patterns* GetPattern();
    void SpawnPrefab(SpawnType type, float lane);
    void SpawnObstaclePrefab(const Engine::Prefab& prefab, float lane);
    void SpawnEnemyPrefab(const Engine::Prefab& prefab, float lane, float distance);
    static ::CurveOnLane GetCurveOnLane(float lane);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void onCollisionStart(Engine::Collider& collision) override;
    // A boss is not reset when the runner passes it.
    void LateUpdate() override {}

    // The standard attack routine: the intro, the 2 s wait, then a row a loop until the health
    // reaches criticalHealth (or the runner dies, where EndsOnRunnerDeath).
    virtual Engine::Routine AttackSequence();
    // The variants' differences from the standard routine.
    virtual bool EndsOnRunnerDeath() const { return true; }
    virtual void OnLoopHead() {}
    // One row of the current band and its wait; false when no band holds the health.
    virtual Engine::Routine AttackRow();
    Engine::Routine Intro();
    // Starts AttackSequence; a second start replaces the first.
    void StartAttack();
    void StopAttack();
    // Forward along +z by the runner's speed plus `extraSpeed`, while the runner lives.
    void RunForward(float extraSpeed);
    // The rows above weakHealth (obstacle rows, then the weak stage and its patterns); false below.
    bool ThrowUpperBand();
    // ThrowUpperBand, marking the row thrown; true also when no band holds the health. False leaves
    // the critical band to the caller.
    bool UpperBandOrEnd();
    // The band effects, each played once, Normal to Weak to Critical.
    void EnterWeakStage();
    void EnterCriticalStage();
    bool RunnerDead() const;
    // The row was thrown (AttackRow's answer to the loop).
    bool _rowThrown = false;

    // A half turn about the vertical axis: the boss faces the runner.
    Engine::Quaternion _rotation{0.0f, 1.0f, 0.0f, 0.0f};
    Engine::Vector3 _position{0.0f, 0.0f, Distance};
    float _maxHealth = 0.0f;
    int _obstacleIndex = 0;
    int _currentPattern = 0;
    int _patternIndex = 0;

private:
    const SpawnData* Data() const;
    const std::vector<Patterns>* BandPatterns() const;
    void SpawnRow(const SpawnDataOnLane& row);
    const Engine::Prefab* PickTemplate(const std::vector<Engine::Prefab>& list, const char* listName);
    // Logs a missing list once per boss object.
    void ReportEmpty(const std::string& what);
    void SetBossCam(bool on);

    Engine::RoutineHandle _attack;
    bool _bossCamOn = false;
    std::set<std::string> _reported;
    Engine::Subscription _resetOriginSubscription;
};

std::string ToString(BossEnemy::HealthState state);
