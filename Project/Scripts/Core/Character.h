#pragma once

#include "Project/Scripts/Core/Enums.h"
#include "Project/Scripts/Core/PowerUps.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Transform.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class CharacterController;
class Collider;
class GameObject;
} // namespace Engine

class ShadowProjection;

// The runner's motion controller, on every playable character's template. It moves the runner
// along +z on three lanes, derives its logical state from the animation state machine, performs
// the moves and the ability motion modes, and places the camera follow target. It decides nothing
// about contacts: the run manager asks its state and drives it.
class Character : public Engine::Component {
public:
    // The names are a contract: obstacle tags are tested against CurrentState.
    enum class State : int {
        Idle = 0,
        Running = 1,
        Switching = 2,
        Jumping = 3,
        Sliding = 4,
        Dead = 5,
    };

    // Units/s², along y.
    static constexpr float Gravity = -12.8f;
    // Vertical speed that keeps the controller pressed to the ground.
    static constexpr float GroundStickSpeed = 0.3f * Gravity;
    // Half-width of the follow target's band around the centre-lane x.
    static constexpr float FollowBand = 0.86f;

    // Template settings. One clip of a list is picked at random for each jump, slide, lane switch
    // and death; an empty list plays nothing.
    std::vector<Engine::Ref<Engine::AudioClip>> jumpSfx;
    std::vector<Engine::Ref<Engine::AudioClip>> slideSfx;
    std::vector<Engine::Ref<Engine::AudioClip>> dashSfx;
    std::vector<Engine::Ref<Engine::AudioClip>> defeatSfx;
    Engine::Ref<ShadowProjection> shadowProjection;
    // The character's own special ability.
    PowerUps ability = PowerUps::None;
    // Look-at target of the spawn cinematic.
    Engine::Ref<Engine::Transform> hips;
    // The forward speed floor: the run's speed.
    float minForwardSpeed = 0.0f;
    // The speed to restore after an ability or a revive.
    float currentForwardSpeed = 0.0f;
    float defaultJumpHeight = 1.2f;
    float flyHeight = 0.0f;
    // Gain of the lateral approach to the target lane, 1/s.
    float laneSwitchSpeed = 0.0f;
    // Lane n has x = n × laneOffset.
    float laneOffset = 0.0f;
    // Every contact of the character controller, with the other collider.
    Engine::Event<Engine::Collider&> OnCollision;

    // Run-time values other parts set.
    float jumpHeight = 1.2f;
    // Lane of an enemy that armed the dash attack; -2 means none.
    int enemyLane = -2;

    // Queries.
    State CurrentStateValue() const { return _currentState; }
    std::string CurrentState() const;
    bool IsRunning() const { return _currentState == State::Running; }
    bool IsSwitching() const { return _currentState == State::Switching; }
    bool IsJumping() const { return _currentState == State::Jumping; }
    bool IsDead() const { return _currentState == State::Dead; }
    // Only then does the runner move, score or meet obstacles.
    bool IsActive() const { return _currentState != State::Idle && _currentState != State::Dead; }
    int CurrentLane() const { return _currentLane; }
    int PreviousLane() const { return _previousLane; }
    bool CanJump() const;
    float VerticalVelocity() const { return _verticalVelocity; }
    bool IsFlying() const { return _isFlying; }
    // The speed the runner had when its template woke: the revive's last resort.
    float StartForwardSpeed() const { return _startForwardSpeed; }

    // The player's moves.
    void SwitchLaneLeft();
    void SwitchLaneRight();
    void Jump();
    void Slide();
    // Revive: the runner counts as running at once, not only once the state machine has left its
    // death pose, so nothing that looks in between takes it for dead again.
    void StartRunning();
    // Death pose and speed bookkeeping.
    void StopRunning();
    // Finish pose.
    void Victory();
    // The runner kicks a thrown object back.
    void Throw();

    // Ability motion modes.
    void Fly(bool canFly);
    void Roll(bool canRoll);
    void Hover(bool canHover);
    void EpicCharge();
    void DeActivateEpicCharge();

    // Dash and punch attack arming.
    void CanAttack();
    void CanPunch();
    void ResetPunchEnemyTriggers();

    void TriggerSequence(Enums::AnimationSequence sequence);
    // Overwritten by the next frame's derivation.
    void SetState(State state) { _currentState = state; }
    // Shows the pooled effect `key` at the runner for `duration` seconds of scaled time.
    void PlayStopVfxEffect(const std::string& key, float duration);
    // Keys of the effects this character is showing, one entry per running show.
    const std::vector<std::string>& ShownEffects() const { return _vfxs; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool OnAnimatorMove() override;
    void OnControllerColliderHit(Engine::ControllerColliderHit& hit) override;

private:
    void DeriveState();
    void CheckLane();
    void IntegrateVertical();
    void PlaceFollowTarget();
    void StartJump(float height);
    void PlayRandom(const std::vector<Engine::Ref<Engine::AudioClip>>& clips) const;
    void SetTrigger(const char* name) const;
    Engine::Routine FollowEffect(Engine::Ref<Engine::GameObject> effect, std::string key, float duration);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::CharacterController> _controller;

    int _currentLane = 0;
    int _previousLane = 0;
    State _currentState = State::Idle;
    int _currentStateHash = 0;
    int _currentTagHash = 0;
    Engine::Ref<Engine::Transform> _camTarget;
    Engine::Vector3 _camPosition;
    float _jumpSpeed = 0.0f;
    float _verticalVelocity = 0.0f;
    float _fallSpeed = 1.0f;
    bool _canFly = false;
    bool _isFlying = false;
    float _flySpeed = 0.0f;
    float _forwardSpeed = 0.0f;
    float _deltaX = 0.0f;
    float _xPos = 0.0f;
    float _jumpStartPos = 0.0f;
    float _startForwardSpeed = 0.0f;
    // Stopped and the animation state machine not yet in its death state.
    bool _deathPending = false;
    // Revived and the animation state machine not yet out of its death state.
    bool _revivePending = false;
    std::vector<std::string> _vfxs;
};

std::string ToString(Character::State state);
