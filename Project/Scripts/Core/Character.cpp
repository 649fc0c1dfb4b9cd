/*
 * Moves the runner in two steps. Update reads the logical state back from the animator and works
 * out the lane error and vertical speed; OnAnimatorMove turns both into one controller move and
 * places the camera target. The player's moves set the state at once, fire a trigger and leave
 * launch speeds for IntegrateVertical to use up. A state set by hand lasts until the next
 * DeriveState, except that death and revive are held by pending flags until the animator catches
 * up. The boost abilities share one saved speed, currentForwardSpeed, so their on and off steps
 * must pair up.
 */
#include "Project/Scripts/Core/Character.h"

#include "Platform/Engine/TextForm.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/ShadowProjection.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/ControllerColliderHit.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Tweens.h"

#include <algorithm>
#include <cmath>

namespace {
// The launch speed that reaches `height` under Gravity.
float LaunchSpeed(float height) { return std::sqrt(height * -2.0f * Character::Gravity); }

// Without a level manager this is false, so a death then takes the ordinary backward fall.
bool WitchSegment()
{
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->IsWitchSegment();
}

// Used both as a distance in CheckLane and as a speed in IntegrateVertical, so a change shifts
// both.
constexpr float SnapDistance = 0.05f;
constexpr float SlideFallSpeed = 8.0f;
constexpr float EffectSeconds = 0.5f;
constexpr float EpicChargePlayback = 1.75f;
} // namespace

namespace {
constexpr auto CharacterStateNames = Engine::NamesOf<Character::State>({{Character::State::Idle, "Idle"},
                                                                        {Character::State::Running, "Running"},
                                                                        {Character::State::Switching, "Switching"},
                                                                        {Character::State::Jumping, "Jumping"},
                                                                        {Character::State::Sliding, "Sliding"},
                                                                        {Character::State::Dead, "Dead"}});
} // namespace

std::string ToString(Character::State state) { return Engine::TextForm::Enum(CharacterStateNames, state); }

std::string Character::CurrentState() const { return ToString(_currentState); }

// A launch speed still waiting in _jumpSpeed blocks a second jump, because the controller stays
// grounded until that launch has been applied. Without a controller the answer is false.
bool Character::CanJump() const
{
    return _controller && _controller->isGrounded() && _jumpSpeed == 0.0f && _currentState != State::Jumping;
}

void Character::Awake()
{
    Engine::Debug::Log("Character Awake");
    _animator.Reset(GetComponent<Engine::Animator>());
    _controller.Reset(GetComponent<Engine::CharacterController>());
    _currentLane = 0;
    _previousLane = 0;
    _currentState = State::Idle;
    _jumpSpeed = 0.0f;
    _fallSpeed = 1.0f;
    jumpHeight = defaultJumpHeight;
    enemyLane = -2;
    // StopRunning later zeroes the floor, so the first value is kept apart.
    _startForwardSpeed = minForwardSpeed;
}

void Character::OnEnable()
{
    const Player* player = Player::Instance();
    // With no player or no follow target this becomes null, and PlaceFollowTarget then does
    // nothing.
    _camTarget.Reset(player != nullptr && player->followTarget ? &player->followTarget->transform() : nullptr);
}

void Character::Update()
{
    // Must come first: IsActive, and with it the rest of the frame, depends on the state derived
    // here.
    DeriveState();
    if (!IsActive()) {
        return;
    }
    CheckLane();
    IntegrateVertical();
    if (ShadowProjection* shadow = shadowProjection.get()) {
        if (_controller && _controller->isGrounded()) {
            shadow->ResetShadow();
        } else {
            shadow->ScaleShadow(_jumpStartPos, jumpHeight);
        }
    }
}

// Without an animator the state stays as the moves last set it.
void Character::DeriveState()
{
    if (!_animator) {
        return;
    }
    const Engine::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo(0);
    _currentStateHash = info.shortNameHash();
    _currentTagHash = info.tagHash();
    // The state machine takes the death trigger only in its next step; until then the runner stays
    // dead, so no contact in between finds it running and kills it a second time.
    if (_deathPending) {
        if (!info.IsTag("Death")) {
            _currentState = State::Dead;
            return;
        }
        _deathPending = false;
    }
    // The mirror case: after the run trigger the animator may still report death, which would read
    // as Dead and stop the runner again.
    if (_revivePending) {
        if (info.IsTag("Death")) {
            _currentState = State::Running;
            return;
        }
        _revivePending = false;
    }
    // The ability and throw poses count as Running, so IsRunning stays true through them.
    if (info.IsName("Running") || info.IsName("Flying") || info.IsName("Throwing") || info.IsName("Rolling") ||
        info.IsName("Hovering")) {
        _currentState = State::Running;
    } else if (info.IsTag("Jumping")) {
        _currentState = State::Jumping;
    } else if (info.IsName("Sliding")) {
        _currentState = State::Sliding;
    } else if (info.IsTag("Death")) {
        _currentState = State::Dead;
    } else if (info.IsTag("SwitchLane")) {
        _currentState = State::Switching;
    } else {
        // Any animator state not matched above ends here, and IsActive is then false, which stops
        // all movement. A new moving animation must be added to the tests above.
        _currentState = State::Idle;
    }
}

void Character::CheckLane()
{
    // Signed distance still to go, taken from the real position, so errors do not add up. With
    // laneOffset 1.25, lane 1 and x 0.4 it is 0.85; at x 1.21 the remaining 0.04 is snapped to 0,
    // which also ends the animator's sideways pose.
    _deltaX = laneOffset * static_cast<float>(_currentLane) - transform().position().x;
    if (std::fabs(_deltaX) <= SnapDistance) {
        _deltaX = 0.0f;
        if (_animator) {
            _animator->SetInteger("horizontal", 0);
        }
    }
}

// Sets _verticalVelocity for OnAnimatorMove. Flight comes first and returns early, so neither the
// ground stick nor a waiting jump can disturb it.
void Character::IntegrateVertical()
{
    if (_canFly) {
        _isFlying = true;
        // A one-time launch: clearing it lets gravity slow the climb from the next step on.
        if (_flySpeed != 0.0f) {
            _verticalVelocity = _flySpeed;
            _flySpeed = 0.0f;
        }
        // At the top the runner holds its height.
        if (_verticalVelocity <= 0.0f) {
            _verticalVelocity = 0.0f;
        } else {
            _verticalVelocity += _fallSpeed * Gravity * Engine::Time::deltaTime();
        }
        return;
    }
    const bool grounded = _controller && _controller->isGrounded();
    // _isFlying outlasts _canFly: after Fly(false) the runner still counts as flying until it
    // touches the ground.
    if (_isFlying && grounded) {
        _isFlying = false;
        ResetPunchEnemyTriggers();
    }
    // The _jumpSpeed test lets a jump leave the ground. On the take-off frame the controller is
    // still grounded, and without the test the stick speed would win each time and the launch
    // would never be used. Landing also ends the faster fall of a slide.
    if (grounded && _jumpSpeed == 0.0f) {
        _verticalVelocity = GroundStickSpeed;
        _fallSpeed = 1.0f;
        return;
    }
    if (_jumpSpeed != 0.0f) {
        _verticalVelocity = _jumpSpeed;
        _jumpSpeed = 0.0f;
    }
    if (std::fabs(_verticalVelocity) <= SnapDistance) {
        _verticalVelocity = 0.0f;
    }
    // Real time: a jump or fall goes on at full pace in slow motion and at time scale 0.
    _verticalVelocity += _fallSpeed * Gravity * Engine::Time::unscaledDeltaTime();
}

bool Character::OnAnimatorMove()
{
    // The runner takes its root motion even while it stands, so the animator never moves it.
    if (!IsActive() || !_controller) {
        return true;
    }
    const float dt = Engine::Time::deltaTime();
    const float rootMotionZ = _animator ? _animator->velocity().z : 0.0f;
    // Root motion can only raise the speed above the floor: with a floor of 20, root motion of 12
    // gives 20 and of 22 gives 22.
    _forwardSpeed = std::max(rootMotionZ, minForwardSpeed);
    // The flight's climb slows on scaled time, so its rise must too: on real time a pause or the
    // resume ramp would carry the runner far past its fly height.
    const float verticalDt = _canFly ? dt : Engine::Time::unscaledDeltaTime();
    // The sideways step is a share of the remaining distance, so the approach slows near the lane.
    // With laneSwitchSpeed 10 and dt 0.02 each frame covers a fifth of it.
    _controller->Move(
        Engine::Vector3(_deltaX * laneSwitchSpeed * dt, _verticalVelocity * verticalDt, _forwardSpeed * dt));
    // After the move, so that the target takes the runner's new position.
    PlaceFollowTarget();
    return true;
}

void Character::PlaceFollowTarget()
{
    if (!_camTarget) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 runner = transform().position();
    // The target drifts the same way as the runner at about 71% of its gain, and the band below
    // stops it short of the outer lane. With _xPos 0 and lane 1 it halts at 0.86, even if the lane
    // lies at 1.25.
    _camPosition.x += dt * _deltaX * (laneSwitchSpeed / 1.4f);
    if (_currentLane == 1) {
        _camPosition.x = Engine::Mathf::Clamp(_camPosition.x, _xPos, _xPos + FollowBand);
    } else if (_currentLane == -1) {
        _camPosition.x = Engine::Mathf::Clamp(_camPosition.x, _xPos - FollowBand, _xPos);
    } else {
        _camPosition.x = _xPos;
    }
    if (_isFlying) {
        _camPosition.y = runner.y;
    } else {
        // Closes only the share dt of the height gap, 2% at dt 0.02, so a short jump hardly lifts
        // the view. The limit of 1 prevents overshoot on a long frame.
        _camPosition.y += (runner.y - _camPosition.y) * std::min(std::max(dt, 0.0f), 1.0f);
    }
    _camPosition.z = runner.z;
    _camTarget->SetPosition(_camPosition);
}

void Character::Jump()
{
    if (_canFly || !CanJump()) {
        return;
    }
    _currentState = State::Jumping;
    PlayRandom(jumpSfx);
    // The default height of 1.2 is not above this limit, so only a raised jump gets the stronger
    // effect and the shake.
    if (jumpHeight > 1.2f) {
        PlayStopVfxEffect("JumpEffect", EffectSeconds);
        if (CameraManager* camera = CameraManager::Instance()) {
            camera->ShakeCamera(false, 0.75f);
        }
    } else {
        PlayStopVfxEffect("Jump", EffectSeconds);
    }
    StartJump(jumpHeight);
    if (_animator) {
        const Player* player = Player::Instance();
        const bool abilityActive = player != nullptr && player->IsAbilityActive();
        // The upper bound is excluded, so a normal jump picks 0 or 1 and 2 is left to an active
        // ability. It is set before the trigger so that the transition can already see it.
        _animator->SetInteger("randomJump", abilityActive ? 2 : Engine::Random::Range(0, 2));
    }
    SetTrigger("jump");
}

// Only records the launch; IntegrateVertical applies it. A height of 1.2 gives √(1.2 × 25.6) ≈
// 5.54 units/s.
void Character::StartJump(float height)
{
    _jumpStartPos = transform().position().y;
    _jumpSpeed = LaunchSpeed(height);
}

// Unlike Jump this has no ground check, so a slide can cut a jump short.
void Character::Slide()
{
    if (_canFly) {
        return;
    }
    PlayRandom(slideSfx);
    _currentState = State::Sliding;
    // An airborne runner drops eight times faster until it lands.
    _fallSpeed = SlideFallSpeed;
    SetTrigger("slide");
}

// Lanes run from -1 to 1; a switch past the edge is dropped before any sound, effect or state
// change.
void Character::SwitchLaneLeft()
{
    if (_currentLane - 1 < -1) {
        return;
    }
    if (_currentLane == 0) {
        // Taken on leaving the centre lane, as the anchor of the camera target's band.
        _xPos = transform().position().x;
    }
    PlayRandom(dashSfx);
    if (!_isFlying) {
        PlayStopVfxEffect("DashLeft", EffectSeconds);
    }
    _previousLane = _currentLane;
    _currentState = State::Switching;
    --_currentLane;
    // The idle value -2 matches no lane. CanAttack clears the lane again, so one armed enemy gives
    // one dash attack.
    if (_currentLane == enemyLane) {
        CanAttack();
    }
    if (_animator) {
        _animator->SetInteger("horizontal", -1);
    }
}

// Mirrors SwitchLaneLeft: from lane 0 with enemyLane 1, the runner enters lane 1 and the attack is
// armed.
void Character::SwitchLaneRight()
{
    if (_currentLane + 1 > 1) {
        return;
    }
    if (_currentLane == 0) {
        _xPos = transform().position().x;
    }
    PlayRandom(dashSfx);
    if (!_isFlying) {
        PlayStopVfxEffect("DashRight", EffectSeconds);
    }
    _previousLane = _currentLane;
    _currentState = State::Switching;
    ++_currentLane;
    if (_currentLane == enemyLane) {
        CanAttack();
    }
    if (_animator) {
        _animator->SetInteger("horizontal", 1);
    }
}

// Does not bring the speed back: after StopRunning the floor is still 0 and the run's speed waits
// in currentForwardSpeed.
void Character::StartRunning()
{
    _deathPending = false;
    if (_currentState == State::Dead) {
        _currentState = State::Running;
        _revivePending = true;
    }
    SetTrigger("run");
}

void Character::StopRunning()
{
    // A speed at or above the boost belongs to a running ability, which saved the run's own speed
    // already; every lower speed (the score clock's top speed 20 included) is the one to revive at.
    if (minForwardSpeed > 0.0f && minForwardSpeed < static_cast<float>(Constants::SpeedBoost)) {
        currentForwardSpeed = minForwardSpeed;
    }
    minForwardSpeed = 0.0f;
    jumpHeight = defaultJumpHeight;
    // The running abilities are hidden without their end steps, so their motion modes end here.
    _canFly = false;
    _flySpeed = 0.0f;
    // The revive puts the runner on the ground: a climb or jump cut off here must not go on then.
    _verticalVelocity = 0.0f;
    _jumpSpeed = 0.0f;
    _currentState = State::Dead;
    _deathPending = true;
    _revivePending = false;
    PlayRandom(defeatSfx);
    const bool witch = WitchSegment();
    if (_animator) {
        _animator->SetSpeed(1.0f);
        _animator->SetBool("deathBool", witch);
    }
    SetTrigger("death");
    const float z = transform().position().z;
    // The tween has the transform to itself here, since OnAnimatorMove makes no controller move
    // while the state is Dead.
    Engine::Tweens::MoveZ(transform(), witch ? z + 1.0f : z - 1.2f, 1.5f);
}

void Character::Victory()
{
    // With the floor at 0, only root motion can still carry the runner forward.
    minForwardSpeed = 0.0f;
    _currentState = State::Jumping;
    PlayRandom(jumpSfx);
    PlayStopVfxEffect("Jump", EffectSeconds);
    StartJump(jumpHeight);
    SetTrigger("victory");
    Engine::Tweens::Rotate(transform(), Engine::Vector3(0.0f, 180.0f, 0.0f), 0.5f);
}

void Character::Throw() { SetTrigger("throw"); }

// On and off must alternate: a second Fly(true) would save the boost itself as the run's speed.
void Character::Fly(bool canFly)
{
    _canFly = canFly;
    if (canFly) {
        currentForwardSpeed = minForwardSpeed;
        minForwardSpeed = static_cast<float>(Constants::SpeedBoost);
        SetTrigger("fly");
        _flySpeed = LaunchSpeed(flyHeight);
        return;
    }
    minForwardSpeed = currentForwardSpeed;
    SetTrigger("run");
}

// Uses the same saved speed as Fly and EpicCharge, so these modes must not overlap.
void Character::Roll(bool canRoll)
{
    if (canRoll) {
        currentForwardSpeed = minForwardSpeed;
        minForwardSpeed = static_cast<float>(Constants::SpeedBoost);
        SetTrigger("roll");
        return;
    }
    minForwardSpeed = currentForwardSpeed;
    SetTrigger("run");
}

// The ability that hovers changes the speeds itself.
void Character::Hover(bool canHover) { SetTrigger(canHover ? "hover" : "run"); }

void Character::EpicCharge()
{
    currentForwardSpeed = minForwardSpeed;
    minForwardSpeed = static_cast<float>(Constants::SpeedBoost);
    if (_animator) {
        _animator->SetSpeed(EpicChargePlayback);
    }
}

// The ability restores the speed itself.
void Character::DeActivateEpicCharge()
{
    if (_animator) {
        _animator->SetSpeed(1.0f);
    }
    if (Gameplay* hud = BaseScreen::Gameplay(); hud != nullptr && hud->SpeedEffect() != nullptr) {
        hud->SpeedEffect()->SetActive(false);
    }
}

void Character::CanAttack()
{
    enemyLane = -2;
    if (_animator) {
        _animator->SetBool("canAttack", true);
        _animator->SetBool("exitPunch", false);
    }
}

void Character::CanPunch()
{
    if (_animator) {
        _animator->SetBool("canPunch", true);
    }
}

// Undoes CanAttack and CanPunch together; landing after a flight calls it as well.
void Character::ResetPunchEnemyTriggers()
{
    enemyLane = -2;
    if (_animator) {
        _animator->SetBool("canAttack", false);
        _animator->SetBool("canPunch", false);
        _animator->SetBool("exitPunch", true);
    }
}

void Character::TriggerSequence(Enums::AnimationSequence sequence)
{
    if (!_animator) {
        return;
    }
    switch (sequence) {
    case Enums::AnimationSequence::Spawn: _animator->Play("Spawn"); break;
    case Enums::AnimationSequence::Tutorial: _animator->CrossFade("Story_1", 0.5f); break;
    }
}

void Character::PlayStopVfxEffect(const std::string& key, float duration)
{
    Spawnner* pools = Spawnner::Instance();
    Engine::GameObject* effect = pools != nullptr ? pools->GetVfxPrefab(key) : nullptr;
    if (effect == nullptr) {
        return;
    }
    // One entry per show, so overlapping shows of one key leave several; FollowEffect removes one
    // at its end.
    _vfxs.push_back(key);
    effect->transform().SetPosition(transform().position());
    effect->SetActive(true);
    StartCoroutine(FollowEffect(Engine::Ref<Engine::GameObject>(effect), key, duration));
}

// Takes the key and reference by value because the routine outlives the call that started it.
Engine::Routine Character::FollowEffect(Engine::Ref<Engine::GameObject> effect, std::string key, float duration)
{
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += Engine::Time::deltaTime();
        if (effect) {
            Engine::Vector3 at = effect->transform().position();
            // Only z follows the runner, so a dash effect stays in the lane where it began.
            at.z = transform().position().z;
            effect->transform().SetPosition(at);
        }
        co_await Engine::NextFrame{};
    }
    if (auto entry = std::find(_vfxs.begin(), _vfxs.end(), key); entry != _vfxs.end()) {
        _vfxs.erase(entry);
    }
    // A later show of the same key keeps the shared effect visible.
    if (effect && std::find(_vfxs.begin(), _vfxs.end(), key) == _vfxs.end()) {
        effect->SetActive(false);
    }
}

void Character::OnControllerColliderHit(Engine::ControllerColliderHit& hit) { OnCollision.Invoke(hit.collider()); }

void Character::PlayRandom(const std::vector<Engine::Ref<Engine::AudioClip>>& clips) const
{
    // An empty list must stop here, since there would be no valid index to pick.
    if (clips.empty()) {
        return;
    }
    const Engine::Ref<Engine::AudioClip>& clip =
        clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && clip) {
        audio->PlaySound(clip.get());
    }
}

void Character::SetTrigger(const char* name) const
{
    if (_animator) {
        _animator->SetTrigger(name);
    }
}
