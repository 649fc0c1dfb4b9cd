/*
 * Drives one run at a time around a single loaded runner, which is held as a live-checked
 * reference, so handlers look it up again and do nothing without it. Initialize loads the runner,
 * and StartRunning then starts the clock that adds score and raises speed. Contacts go through the
 * two trigger handlers, which either absorb the hit or call Die. Die starts a routine that clears
 * the abilities and leads to the revive or level-complete screen. The clock, the death and the
 * timed effects are routines that outlive the call starting them, so they check level and object
 * state again after waiting.
 */
#include "Project/Scripts/Core/Player.h"

#include "Project/Scripts/Abilities/Ability.h"
#include "Project/Scripts/Core/AssetManager.h"
#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/InputManager.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/Utility.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/SaveMe.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"

#include <algorithm>

namespace {
constexpr float EffectSeconds = 0.5f;
constexpr float ReviveScreenDelay = 2.0f;
// The score must be an exact multiple of this for a speed-up. At multiplier 1 that is 600 ticks of
// 0.1 s, so about a minute of active running.
constexpr int SpeedUpScoreStep = 600;
// Compared before the step is added, so 19.5 still rises to 20.0 and 20.0 rises no further. A
// speed of 19.8 would end at 20.3.
constexpr float SpeedUpTopSpeed = 20.0f;
constexpr float SpeedUpStep = 0.5f;

// Reads one LevelManager query through a member pointer. Without a level manager the answer is
// false, so the score clock ends and no revive is offered.
bool Flag(bool (LevelManager::*flag)() const)
{
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && (level->*flag)();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The kinds that turn a deadly hit into an absorbed one. A kind added to IsShield has to be listed
// here too, because the shield effect is only considered after this test has passed.
bool IsProtective(PowerUps kind)
{
    switch (kind) {
    case PowerUps::Armor:
    case PowerUps::EpicCharge:
    case PowerUps::EnchantedCharm:
    case PowerUps::MightyCape:
    case PowerUps::RollCharge:
    case PowerUps::Tornado: return true;
    default: return false;
    }
}

bool IsShield(PowerUps kind) { return kind == PowerUps::Armor || kind == PowerUps::EnchantedCharm; }

void ShowScreen(BaseScreen* screen)
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->SetScreen(screen);
    }
}
} // namespace

void Player::Awake()
{
    // The base call registers this instance or destroys its object, but returns nothing. Comparing
    // Instance() with this is how a surplus copy finds out that it must stop here.
    Manager<Player>::Awake();
    if (Instance() != this) {
        return;
    }
    _inventory = ::Inventory{};
    if (followTarget) {
        // Remembers where the follow target rests. Unloading the runner and resetting the origin
        // both put the target back at this spot.
        _followTargetCurrentPos = followTarget->transform().position();
    }
}

void Player::OnEnable()
{
    InputManager* input = InputManager::Instance();
    // A surplus copy must not subscribe, or one swipe could move the runner twice. With no input
    // manager at this moment, nothing is subscribed until the next enable.
    if (Instance() != this || input == nullptr) {
        return;
    }
    _inputSubscriptions.push_back(input->onSwipeLeft.Listen([this] { OnSwipeLeft(); }));
    _inputSubscriptions.push_back(input->onSwipeRight.Listen([this] { OnSwipeRight(); }));
    _inputSubscriptions.push_back(input->onSwipeUp.Listen([this] { OnSwipeUp(); }));
    _inputSubscriptions.push_back(input->onSwipeDown.Listen([this] { OnSwipeDown(); }));
    _inputSubscriptions.push_back(input->onDoubleTap.Listen([this] { OnDoubleTap(); }));
}

// Dropping the subscriptions ends the listening. The handlers capture this object, and a later
// enable adds five new ones, so old ones must not remain.
void Player::OnDisable() { _inputSubscriptions.clear(); }

bool Player::HasCharacter() const { return static_cast<bool>(_character); }

Character* Player::GetCharacter() const { return _character.get(); }

Engine::Transform* Player::CharacterTransform() const
{
    const Character* character = _character.get();
    return character != nullptr ? &character->transform() : nullptr;
}

Engine::Vector3 Player::Position() const
{
    const Character* character = _character.get();
    return character != nullptr ? character->transform().position() : Engine::Vector3::zero();
}

bool Player::IsDead() const
{
    const Character* character = _character.get();
    return character != nullptr && character->IsDead();
}

float Player::Speed() const
{
    // Reads minForwardSpeed, the same field that the score clock raises and a revive restores, not
    // currentForwardSpeed.
    const Character* character = _character.get();
    return character != nullptr ? character->minForwardSpeed : 0.0f;
}

bool Player::IsAbilityActive() const
{
    const Ability* ability = _ability.get();
    // The object stays referenced after its ability ends, so existence alone says nothing. A
    // hidden parent also makes this false.
    return ability != nullptr && ability->gameObject().activeInHierarchy();
}

PowerUps Player::PlayerAbility() const
{
    const Character* character = _character.get();
    return character != nullptr ? character->ability : PowerUps::None;
}

Engine::Routine Player::Initialize()
{
    if (AssetManager* assets = AssetManager::Instance()) {
        // The wait comes before LoadCharacter because that takes its template from the asset
        // manager's cache.
        co_await assets->LoadCharacters(assets->CurrentCharacter());
    }
    _inventory = ::Inventory{};
    LoadCharacter();
}

void Player::LoadCharacter()
{
    // The old runner goes first, so two never exist together. If any later step fails, no runner
    // is loaded and the queries give their neutral answers.
    UnloadCharacter();
    const std::string name = PlayerData::CurrentCharacter();
    // The asset manager's cached template; without a manager the template ships under the name.
    const AssetManager* assets = AssetManager::Instance();
    const Engine::Prefab runner = assets != nullptr ? assets->GetCharacter(name) : Engine::Prefab{name};
    Engine::GameObject* copy = runner.IsValid() ? Engine::Resources::Instantiate(runner, &transform()) : nullptr;
    if (copy == nullptr) {
        return;
    }
    Character* character = copy->GetComponent<Character>();
    if (character == nullptr) {
        Engine::Debug::LogError("Character template has no runner: " + name);
        // The copy is already in the scene at this point, so it has to be destroyed or it would
        // stay under this object without being tracked.
        Engine::Object::Destroy(copy);
        return;
    }
    _character.Reset(character);
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->SetPlayerCam(followTarget ? &followTarget->transform() : nullptr);
    }
}

void Player::UnloadCharacter()
{
    // A death still waiting for its revive offer belongs to the run that goes with the runner.
    if (IsDying()) {
        StopCoroutine(_stopRunning);
    }
    // Both cleanups run while the runner is still referenced. After _character is reset,
    // OnDisableDashPunchMode would have nothing to act on.
    DisableWitchSequence();
    OnDisableDashPunchMode();
    activeAbility.clear();
    if (Character* character = _character.get()) {
        Engine::Object::Destroy(&character->gameObject());
    }
    _character.Reset();
    if (followTarget) {
        followTarget->transform().SetPosition(_followTargetCurrentPos);
    }
}

void Player::StartRunning()
{
    // Stops a clock that is still going, because two clocks would each add points and double the
    // score rate.
    if (IsScoreClockRunning()) {
        StopCoroutine(_updateScore);
    }
    _updateScore = StartCoroutine(UpdateScore());
}

// The handle is not cleared when the routine ends, so the second test is what tells a finished
// clock from a running one.
bool Player::IsScoreClockRunning() const { return _updateScore && IsRoutineRunning(_updateScore); }

// A tick follows every 0.1 s of active running; all waits are scaled time.
Engine::Routine Player::UpdateScore()
{
    // The two waits before the loop and the first tick's wait add up to 0.25 + 2.9 + 0.1 s, so the
    // first point comes no sooner than 3.25 s after the start.
    co_await Engine::WaitForSeconds(0.25);
    if (Character* character = _character.get()) {
        character->TriggerSequence(Enums::AnimationSequence::Spawn);
    }
    co_await Engine::WaitForSeconds(2.9);
    const auto runnerActive = [this] {
        const Character* character = _character.get();
        return character != nullptr && character->IsActive();
    };
    while (true) {
        if (!Flag(&LevelManager::IsLevelPlaying)) {
            co_return;
        }
        if (Flag(&LevelManager::IsPaused)) {
            co_await Engine::WaitUntil([] { return !Flag(&LevelManager::IsPaused); });
        }
        if (!runnerActive()) {
            // The end of the level also ends this wait. Otherwise a runner that never becomes
            // active again would keep the routine waiting.
            co_await Engine::WaitUntil(
                [runnerActive] { return runnerActive() || !Flag(&LevelManager::IsLevelPlaying); });
        }
        co_await Engine::WaitForSeconds(0.1);

        _inventory.score += scoreMultiplier;
        // Only a tick that lands on the step speeds up; bonus points can step over it.
        Character* character = _character.get();
        // Example: with multiplier 2, a score of 1198 becomes 1200 and adds 0.5 to the speed,
        // while 1199 becomes 1201 and passes the step without a speed-up.
        if (character != nullptr && _inventory.score % SpeedUpScoreStep == 0 &&
            character->minForwardSpeed < SpeedUpTopSpeed) {
            character->minForwardSpeed += SpeedUpStep;
        }
    }
}

void Player::SaveMe()
{
    Character* character = _character.get();
    if (character == nullptr) {
        return;
    }
    Engine::Vector3 position = character->transform().position();
    // Puts the runner on the ground where it died: x and z are kept, and a death at height 1.5
    // resumes at 0.
    position.y = 0.0f;
    character->transform().SetPosition(position);
    // Never back at speed 0: gestures are dropped while the runner stands still.
    ShowScreen(BaseScreen::Gameplay());
    character->minForwardSpeed =
        character->currentForwardSpeed > 0.0f ? character->currentForwardSpeed : character->StartForwardSpeed();
    character->StartRunning();
}

void Player::ResetOrigin()
{
    // Listeners subtract the runner's old z, so they must run before it changes. With the runner
    // at 250, a follower at 240 moves to -10 and is still 10 behind once the runner is at 0.
    OnResetOrigin.Invoke();
    if (Character* character = _character.get()) {
        const Engine::Vector3 position = character->transform().position();
        // Keeps the lane position and any height above ground, so a reset during a jump does not
        // cut the jump short.
        character->transform().SetPosition(Engine::Vector3(position.x, std::max(position.y, 0.0f), 0.0f));
    }
    if (followTarget) {
        followTarget->transform().SetPosition(_followTargetCurrentPos);
    }
}

void Player::DisableWitchSequence()
{
    if (followTarget) {
        // The tween is killed first, since a running one would turn the target away again after
        // the angles are set.
        Engine::Tweens::Kill(followTarget->transform());
        followTarget->transform().SetEulerAngles(Constants::FollowTargetFrontRotation);
    }
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        return;
    }
    level->SetIsCameraRotating(false);
    // The camera reset above runs on every call, but the rest only when a chase is on. Repeated
    // calls from death and unload therefore raise OnPortalClose once per chase.
    if (!level->IsWitchSegment()) {
        return;
    }
    level->SetIsWitchSegment(false);
    if (Spawnner* pools = Spawnner::Instance()) {
        const Engine::Prefab witch = pools->spawnData ? pools->spawnData->blackWitch : Engine::Prefab{};
        if (Engine::GameObject* boss = pools->GetBossPrefab("BlackWitch", witch)) {
            boss->SetActive(false);
        }
        if (Engine::GameObject* portal = pools->GetVfxPrefab("PortalEffect")) {
            portal->SetActive(false);
        }
    }
    OnPortalClose.Invoke();
}

// The camera looks backwards during the witch chase, so left and right swap there.
void Player::OnSwipeLeft()
{
    if (Character* character = _character.get()) {
        Flag(&LevelManager::IsWitchSegment) ? character->SwitchLaneRight() : character->SwitchLaneLeft();
    }
}

void Player::OnSwipeRight()
{
    if (Character* character = _character.get()) {
        Flag(&LevelManager::IsWitchSegment) ? character->SwitchLaneLeft() : character->SwitchLaneRight();
    }
}

void Player::OnSwipeUp()
{
    if (Character* character = _character.get()) {
        character->Jump();
    }
}

void Player::OnSwipeDown()
{
    if (Character* character = _character.get()) {
        character->Slide();
    }
}

void Player::OnDoubleTap()
{
    // A tap during the witch chase is dropped before the flag is cleared, so the charge is kept
    // for later.
    if (!canUseAbility || Flag(&LevelManager::IsWitchSegment)) {
        return;
    }
    canUseAbility = false;
    Character* character = _character.get();
    if (character == nullptr) {
        return;
    }
    // The pooled ability is fetched on first use and reused while it lives. It hangs under the
    // runner, so if it is destroyed along with the runner the reference reads empty and the next
    // tap fetches again.
    if (!_ability) {
        Spawnner* pools = Spawnner::Instance();
        Engine::GameObject* pooled = pools != nullptr ? pools->GetVfxPrefab(ToString(character->ability)) : nullptr;
        if (pooled != nullptr) {
            pooled->transform().SetParent(&character->transform(), false);
            _ability.Reset(pooled->GetComponent<Ability>());
            if (Ability* ability = _ability.get()) {
                ability->character.Reset(character);
            }
        }
    }
    if (Ability* ability = _ability.get()) {
        ability->gameObject().SetActive(true);
        ability->ActivateAbility();
    }
}

bool Player::HasProtectiveAbility() const
{
    return std::any_of(activeAbility.begin(), activeAbility.end(),
                       [](const Engine::Ref<Ability>& a) { return a && IsProtective(a->PowerUp); });
}

bool Player::HasShieldAbility() const
{
    return std::any_of(activeAbility.begin(), activeAbility.end(),
                       [](const Engine::Ref<Ability>& a) { return a && IsShield(a->PowerUp); });
}

void Player::PlayBreakingSound() const
{
    const Ability* ability = _ability.get();
    AudioManager* audio = AudioManager::Instance();
    // The clips come from the special ability, not from activeAbility. A hit absorbed by another
    // power-up makes no sound here if no special ability has been fetched.
    if (ability == nullptr || ability->breakingObstacles.empty() || audio == nullptr) {
        return;
    }
    const auto& clips = ability->breakingObstacles;
    // The index relies on the integer Range leaving out its upper bound: three clips give 0, 1 or
    // 2. The empty list has already been turned away above.
    const auto& clip = clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip) {
        audio->PlaySound(clip.get());
    }
}

bool Player::OnEnemyTriggered(Engine::Collider& collider, bool isEnemyMoving)
{
    (void)collider;
    Character* character = _character.get();
    if (character == nullptr) {
        return false;
    }
    character->ResetPunchEnemyTriggers();
    // The default for a contact without a lane change. The switching case below replaces it.
    _curveOnLane = ::CurveOnLane::SameLaneEnemy;
    // Only a moving runner can be killed: a dead or not yet running one is not killed again.
    if (character->IsActive() && (character->IsRunning() || isEnemyMoving)) {
        if (!HasProtectiveAbility()) {
            Die();
            ShowEffect("DustEffect", EffectSeconds, false);
            return true;
        }
        PlayBreakingSound();
        ShowEffect("DustEffect", EffectSeconds, false);
        if (HasShieldAbility()) {
            ShowEffect("CollisionEffect", EffectSeconds, true);
        }
        disablePowerUp.Invoke();
    } else {
        std::string key = "Kick";
        if (character->IsSwitching()) {
            character->ResetPunchEnemyTriggers();
            // Lane numbers grow to the right: a switch from lane 0 to lane 1 picks the right-lane
            // curve, and one from 1 to 0 the left-lane curve.
            _curveOnLane = character->CurrentLane() > character->PreviousLane() ? ::CurveOnLane::RightLaneEnemy
                                                                                : ::CurveOnLane::LeftLaneEnemy;
            key = "Punch";
        }
        if (CameraManager* camera = CameraManager::Instance()) {
            camera->ShakeCamera(false, 2.0f);
        }
        Utility::Vibrate();
        ShowEffect(key, EffectSeconds, true);
    }
    // Reached by absorbed hits as well as kicks and punches. Only the deadly case returns earlier,
    // so it does not count as a kill.
    _inventory.enemiesKilled += 1;
    return false;
}

bool Player::OnObstacleTriggered(Engine::Collider& collider)
{
    Character* character = _character.get();
    if (character == nullptr || !character->IsActive()) {
        return false;
    }
    const std::string& tag = collider.tag();
    // Tested before any ability, so protection does not help against water.
    if (Contains(tag, "Water")) {
        Die();
        ShowEffect("DustEffect", EffectSeconds, false);
        return true;
    }
    // Protection is checked before the runner's state, so disablePowerUp is raised even for an
    // obstacle that the state alone would have passed.
    if (HasProtectiveAbility()) {
        if (HasShieldAbility()) {
            ShowEffect("CollisionEffect", EffectSeconds, true);
        }
        disablePowerUp.Invoke();
        PlayBreakingSound();
        return false;
    }
    // The tag names the states that get past the obstacle: if it contains the runner's current
    // state as a substring, the contact is harmless.
    if (Contains(tag, character->CurrentState())) {
        return false;
    }
    Die();
    ShowEffect("DustEffect", EffectSeconds, false);
    return true;
}

bool Player::IsDying() const { return _stopRunning && IsRoutineRunning(_stopRunning); }

void Player::Die()
{
    // Further deadly contacts during the revive delay must not start a second routine, which would
    // offer the revive twice.
    if (IsDying()) {
        return;
    }
    _stopRunning = StartCoroutine(StopRunning());
}

Engine::Routine Player::StopRunning()
{
    if (Gameplay* hud = BaseScreen::Gameplay()) {
        hud->HideHUD();
    }
    OnDisableDashPunchMode();
    // The abilities are hidden without their own end steps.
    Spawnner* pools = Spawnner::Instance();
    for (const Engine::Ref<Ability>& ability : activeAbility) {
        if (!ability || !ability->gameObject().activeInHierarchy() || pools == nullptr) {
            continue;
        }
        if (Engine::GameObject* pooled = pools->GetVfxPrefab(ToString(ability->PowerUp))) {
            pooled->SetActive(false);
        }
    }
    activeAbility.clear();
    // Reset by hand because the abilities above are hidden without running their end steps, so a
    // revived run starts again at one point per tick.
    scoreMultiplier = 1;
    if (Character* character = _character.get()) {
        character->StopRunning();
    }
    if (!Flag(&LevelManager::IsWinSegment)) {
        co_await Engine::WaitForSeconds(ReviveScreenDelay);
        // Comes after the delay, so the chase stays in place for those two seconds and is gone
        // before the revive screen shows.
        DisableWitchSequence();
        // A run left from the pause menu meanwhile has no revive to offer.
        if (Flag(&LevelManager::IsLevelPlaying)) {
            ShowScreen(BaseScreen::SaveMe());
        }
        co_return;
    }
    // Dying inside the finish segment completes the level at once.
    DisableWitchSequence();
    if (LevelManager* level = LevelManager::Instance()) {
        level->SetLevelComplete();
    }
    ShowScreen(BaseScreen::LevelComplete());
}

void Player::ShowEffect(const std::string& key, float duration, bool attached)
{
    Engine::Transform* runner = CharacterTransform();
    if (runner == nullptr) {
        return;
    }
    // An empty reference for an unattached effect tells PlayVfx to leave the effect's parent as it
    // is. Either way it starts at the runner's position.
    StartCoroutine(
        PlayVfx(key, duration, attached ? Engine::Ref<Engine::Transform>(runner) : Engine::Ref<Engine::Transform>()));
}

void Player::PlayCollectEffect(const std::string& effect, float duration) { ShowEffect(effect, duration, true); }

// The key is taken by value because the routine goes on after the caller's string may be gone.
Engine::Routine Player::PlayVfx(std::string key, float duration, Engine::Ref<Engine::Transform> parent)
{
    Spawnner* pools = Spawnner::Instance();
    Engine::Ref<Engine::GameObject> effect(pools != nullptr ? pools->GetVfxPrefab(key) : nullptr);
    if (!effect) {
        co_return;
    }
    _vfxs.push_back(key);
    if (parent) {
        effect->transform().SetParent(parent.get());
    }
    effect->transform().SetPosition(Position());
    effect->SetActive(true);
    co_await Engine::WaitForSeconds(duration);
    // Removes one entry, not all with this key. With shows of 0.5 s started at 0 s and 0.3 s, the
    // first leaves one entry at 0.5 s and the effect stays; the second hides it at 0.8 s.
    if (auto entry = std::find(_vfxs.begin(), _vfxs.end(), key); entry != _vfxs.end()) {
        _vfxs.erase(entry);
    }
    // A later show of the same key keeps the shared effect visible.
    if (effect && std::find(_vfxs.begin(), _vfxs.end(), key) == _vfxs.end()) {
        effect->SetActive(false);
    }
}

void Player::StopVfxEffect(const std::string& key)
{
    Spawnner* pools = Spawnner::Instance();
    if (Engine::GameObject* effect = pools != nullptr ? pools->GetVfxPrefab(key) : nullptr) {
        // Hides the effect at once, but its entry in _vfxs remains until the show's own timer runs
        // out.
        effect->SetActive(false);
    }
}

void Player::DisableAbility()
{
    // This test also covers a missing ability, so the reference can be used directly below.
    if (IsAbilityActive()) {
        _ability->DeactivateAbility();
    }
}

// One step toward the centre lane.
void Player::MoveOnCentreLane()
{
    const Character* character = _character.get();
    if (character == nullptr) {
        return;
    }
    const float x = character->transform().position().x;
    // Anything within 0.5 of the centre counts as centred: x 0.3 does nothing, x 2 asks for one
    // swipe to the left.
    if (x > 0.5f) {
        OnSwipeLeft();
    } else if (x < -0.5f) {
        OnSwipeRight();
    }
}

void Player::TriggerSequence(Enums::AnimationSequence sequence)
{
    if (Character* character = _character.get()) {
        character->TriggerSequence(sequence);
    }
}

void Player::Victory()
{
    if (Character* character = _character.get()) {
        character->Victory();
    }
}

void Player::OnThrow()
{
    if (Character* character = _character.get()) {
        character->Throw();
    }
}

void Player::OnEnableDashMode(int lane)
{
    if (Character* character = _character.get()) {
        character->enemyLane = lane;
    }
}

void Player::OnEnablePunchMode()
{
    if (Character* character = _character.get()) {
        character->CanPunch();
    }
}

void Player::OnDisableDashPunchMode()
{
    if (Character* character = _character.get()) {
        // The same reset that opens every enemy contact. It also runs on death and on unload, so a
        // punch readied for one enemy is not carried over.
        character->ResetPunchEnemyTriggers();
    }
}
