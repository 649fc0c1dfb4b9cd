#pragma once

#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Core/Enums.h"
#include "Project/Scripts/Core/Inventory.h"
#include "Project/Scripts/Core/Manager.h"
#include "Project/Scripts/Core/PowerUps.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <string>
#include <vector>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

class Ability;
class Character;

// The persistent run manager. It loads the chosen character under itself for each run, relays the
// player's gestures to it, owns the run's statistics, the running abilities, the special-ability
// trigger and the score multiplier, runs the score and speed clock, decides every contact of the
// runner with enemies and obstacles, and runs the death, the revive, the end of the witch chase
// and the floating-origin reset. Every query answers a neutral value while no runner is loaded.
// The death shows the revive offer after 2 s (the level-complete screen at once in the finish piece),
// and a revive brings the HUD back.
class Player : public Manager<Player> {
public:
    // Abilities and power-ups now running, in start order; the abilities add and remove themselves.
    std::vector<Engine::Ref<Ability>> activeAbility;
    // Raised whenever a protective ability absorbs a hit.
    Engine::Event<> disablePowerUp;
    // The camera follow target (scene data); the runner places it each frame.
    Engine::Ref<Engine::GameObject> followTarget;
    // Raised before the runner moves back to z 0; moving things re-base their z on the runner's.
    Engine::Event<> OnResetOrigin;
    // Raised when the witch chase ends.
    Engine::Event<> OnPortalClose;
    // The special ability may be fired (the sweetorb meter is full).
    bool canUseAbility = false;
    // Points per score tick.
    int scoreMultiplier = 1;

    // The current run's statistics.
    ::Inventory& Inventory() { return _inventory; }
    const ::Inventory& Inventory() const { return _inventory; }
    void SetInventory(const ::Inventory& inventory) { _inventory = inventory; }

    bool HasCharacter() const;
    // The loaded runner, or null.
    Character* GetCharacter() const;
    // The runner's node, or null.
    Engine::Transform* CharacterTransform() const;
    // The runner's world position; the origin while no runner is loaded.
    Engine::Vector3 Position() const;
    bool IsDead() const;
    // The runner's forward speed; 0 while it stands still or none is loaded (input is ignored then).
    float Speed() const;
    // The special-ability component exists and its object is active.
    bool IsAbilityActive() const;
    // The runner's own special ability; None while no runner is loaded.
    PowerUps PlayerAbility() const;
    // Flight curve for the enemy of the last contact.
    ::CurveOnLane CurveOnLane() const { return _curveOnLane; }
    void SetCurveOnLane(::CurveOnLane curve) { _curveOnLane = curve; }
    // Keys of the effects this manager is showing, one entry per running show.
    const std::vector<std::string>& ShownEffects() const { return _vfxs; }

    // Stepped by the level load: a new run inventory and the current character loaded.
    Engine::Routine Initialize();
    void LoadCharacter();
    void UnloadCharacter();

    // The level starts: the score and speed clock (re)starts.
    void StartRunning();
    bool IsScoreClockRunning() const;
    // A revive was granted and the track continues the level.
    void SaveMe();
    void ResetOrigin();
    // Ends the witch chase at once.
    void DisableWitchSequence();

    // Gesture handlers, subscribed to the input manager while enabled.
    void OnSwipeLeft();
    void OnSwipeRight();
    void OnSwipeUp();
    void OnSwipeDown();
    void OnDoubleTap();

    // Contact decisions; true when the runner is killed. The caller plays its own reaction.
    bool OnEnemyTriggered(Engine::Collider& collider, bool isEnemyMoving);
    bool OnObstacleTriggered(Engine::Collider& collider);
    bool IsDying() const;

    // Shows the pooled effect on the runner for `duration` seconds of scaled time.
    void PlayCollectEffect(const std::string& effect, float duration);
    void StopVfxEffect(const std::string& key);
    // Ends the running special ability through its own end step.
    void DisableAbility();

    void MoveOnCentreLane();
    void TriggerSequence(Enums::AnimationSequence sequence);
    void Victory();
    void OnThrow();
    void OnEnableDashMode(int lane);
    void OnEnablePunchMode();
    void OnDisableDashPunchMode();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine UpdateScore();
    Engine::Routine StopRunning();
    Engine::Routine PlayVfx(std::string key, float duration, Engine::Ref<Engine::Transform> parent);
    void Die();
    void ShowEffect(const std::string& key, float duration, bool attached);
    bool HasProtectiveAbility() const;
    bool HasShieldAbility() const;
    void PlayBreakingSound() const;

    ::Inventory _inventory;
    Engine::Ref<Character> _character;
    Engine::Ref<Ability> _ability;
    Engine::Vector3 _followTargetCurrentPos;
    Engine::RoutineHandle _updateScore;
    Engine::RoutineHandle _stopRunning;
    ::CurveOnLane _curveOnLane = ::CurveOnLane::SameLaneEnemy;
    std::vector<std::string> _vfxs;
    std::vector<Engine::Subscription> _inputSubscriptions;
};
