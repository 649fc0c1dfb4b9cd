#pragma once

#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Core/DynamicColliderObject.h"
#include "Project/Scripts/Obstacles/QuadraticCurve.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <optional>

namespace Engine {
class Animator;
}

// Base of every enemy and boss. It wakes tagged "Enemy", snapped to its lane, with a trigger
// collider that accepts the runner; each kind decides its contact through Player::OnEnemyTriggered
// and plays its own reaction: a celebration when the runner died, else a defeat flight along a lane
// curve. A triggered enemy resets itself once the runner has left it resetDistance behind; track
// pieces and bosses reset enemies too.
class Enemy : public DynamicColliderObject {
public:
    // Animation trigger ids of "idle", "run", "attack", "dead", "hit" and "celebration".
    static const int Idle;
    static const int Run;
    static const int Attack;
    static const int Dead;
    static const int Hit;
    static const int Celebration;

    // Hit points; only TakeDamage lowers it (bosses).
    float health = 0.0f;
    // Score points for defeating the enemy.
    int hitPoints = 100;
    // Set in the editor, else the first animator among the children at wake.
    Engine::Ref<Engine::Animator> animator;
    // How far behind (static enemies) or ahead (enemies from behind) of the runner the enemy resets.
    float resetDistance = 0.0f;
    // Curve parameter per second of the defeat flight.
    float onKillSpeed = 0.0f;
    // Local position recorded by Init, local scale recorded at wake, world rotation recorded by Init.
    Engine::Vector3 CurrentPosition;
    Engine::Vector3 CurrentScale = Engine::Vector3::one();
    Engine::Quaternion CurrentRotation;
    // The enemy has been set off (attack or run); a triggered enemy resets itself when passed.
    bool IsTriggered = false;
    // After killing the runner, on attack, on defeat.
    Engine::Ref<Engine::AudioClip> tauntSfx;
    Engine::Ref<Engine::AudioClip> attackSfx;
    Engine::Ref<Engine::AudioClip> defeatSfx;

    // Lane snap and pose record.
    virtual void Init();
    // Bound to the enemy's trigger volume in the level data.
    virtual void OnAttack();
    // Back to the recorded pose, idle, untriggered, collider on; a running defeat flight ends.
    virtual void ResetEnemy();

    // Bosses: at 0 health or less the boss bar goes, the enemy falls and resets 1.5 s later.
    void TakeDamage(float damageAmount);
    // Waits `duration` s of scaled time, then resets.
    Engine::Routine Die(float duration);
    // The defeat flight: points to the HUD, a flight along the lane curve, shrunk, reset after 1 s.
    Engine::Routine MoveOnKill(::CurveOnLane curveOnLane);
    // World x to the nearest of the three lanes; y and z kept.
    void SetPosition();
    void UpdatePoints();

    // The defeat flight is in the air.
    bool IsFlying() const { return _killFlight.has_value(); }

protected:
    // The base wake of every kind.
    void Awake() override;
    void LateUpdate() override;

    void SetTrigger(int triggerId) const;
    // The runner died on this enemy: the taunt and the kill logs; Celebrate adds the celebration.
    void Taunt();
    void Celebrate();
    // A chaser ran into something: the runner's contact as a moving enemy's, and after a kill the
    // taunt and back to its pool.
    void ChaserContact(Engine::Collider& other);
    // The runner won: collider off, the defeat logs and fall, the flight along the runner's curve
    // for it, the points.
    void Defeat();
    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) const;
    // The defeat flight as a routine of this enemy; ResetEnemy ends it.
    void StartMoveOnKill(::CurveOnLane curveOnLane);
    // The fall of a boss beaten by damage: reset 1.5 s later.
    void DieOfDamage();
    // Keeps the enemy and its defeat flight at their place relative to the runner when the origin
    // moves back; for the kinds that listen to Player::OnResetOrigin.
    void ShiftZ(float dz);

private:
    Engine::RoutineHandle _moveOnKill;
    Engine::RoutineHandle _die;
    // The defeat curve as it stood when the flight began, and the shared lane curve it came from.
    std::optional<QuadraticCurve::Points> _killFlight;
    Engine::Ref<QuadraticCurve> _killCurve;
};
