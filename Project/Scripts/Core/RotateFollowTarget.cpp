/*
 * Turns the camera by tweening the rotation of the player's follow target, and switches music,
 * HUD, player ability and chase objects along with it. RotateBackward raises the camera-rotating
 * and witch-segment flags, and its completed turn clears only the first; the witch segment lasts
 * until the turn of RotateForward completes. The bridge turns use the same tween path but leave
 * flags, HUD and music alone. Managers, player and HUD are looked up when needed, and a missing
 * one just skips its part.
 */
#include "Project/Scripts/Core/RotateFollowTarget.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/CameraManager.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/OriginFollower.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/Portal.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Enemy/BossEnemy/BlackWitch.h"
#include "Project/Scripts/ScriptableObjects/SpawnData.h"
#include "Project/Scripts/UI/Gameplay.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"

namespace {
constexpr float ChaseTurnSeconds = 2.0f;
constexpr float BridgeTurnSeconds = 1.0f;
constexpr float BridgeResetSeconds = 1.5f;
constexpr float ChaseMusicVolume = 1.0f;
constexpr float GameplayMusicVolume = 0.6f;
constexpr float MusicFadeSeconds = 2.0f;

Engine::Transform* FollowTarget()
{
    // Null stands both for no player and for a player without a follow target, so Turn needs a
    // single test.
    Player* player = Player::Instance();
    return player != nullptr && player->followTarget ? &player->followTarget->transform() : nullptr;
}

void SetCameraRotating(bool rotating)
{
    if (LevelManager* level = LevelManager::Instance()) {
        level->SetIsCameraRotating(rotating);
    }
}

void SetHudShown(bool powerUpBar, bool speedEffect, bool touchSpeedEffect)
{
    Gameplay* hud = BaseScreen::Gameplay();
    if (hud == nullptr) {
        return;
    }
    if (hud->powerUpBar) {
        hud->powerUpBar->SetActive(powerUpBar);
    }
    // The speedEffect argument counts only when touchSpeedEffect is true. RotateForward passes
    // false there, which leaves the effect in whatever state it has.
    if (touchSpeedEffect && hud->speedEffect) {
        hud->speedEffect->SetActive(speedEffect);
    }
}

// The clip is named by a pointer to member, so it is read only once an AudioManager is known to
// exist.
void PlayMusic(Engine::Ref<Engine::AudioClip> AudioManager::*clip, float volume)
{
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayMusicEffect((audio->*clip).get(), 0.0f, volume, false, MusicFadeSeconds);
    }
}

// The chase's two objects, from the pools; either may be missing from the design data.
Engine::GameObject* Witch()
{
    Spawnner* pools = Spawnner::Instance();
    if (pools == nullptr) {
        return nullptr;
    }
    // Missing spawn data leads to an empty prefab, so the pool is still asked by name.
    const Engine::Prefab witch = pools->spawnData ? pools->spawnData->blackWitch : Engine::Prefab{};
    return pools->GetBossPrefab("BlackWitch", witch);
}

Engine::GameObject* PortalEffect()
{
    Spawnner* pools = Spawnner::Instance();
    return pools != nullptr ? pools->GetVfxPrefab("PortalEffect") : nullptr;
}

// Turns the follow target; the tween stops with the target, and the callback reaches only
// persistent managers, so a track piece that goes away meanwhile changes nothing.
void Turn(Engine::Vector3 angles, float seconds, std::function<void()> done = {})
{
    Engine::Transform* target = FollowTarget();
    if (target == nullptr) {
        // With no target there is no tween to complete, so the callback runs at once; otherwise
        // the camera-rotating flag raised by the caller would stay set.
        if (done) {
            done();
        }
        return;
    }
    // A turn still running is ended first, so that two tweens do not drive the same rotation.
    Engine::Tweens::Kill(*target);
    Engine::Tween tween = Engine::Tweens::Rotate(*target, angles, seconds);
    if (done) {
        tween.OnComplete(std::move(done));
    }
}
} // namespace

void RotateFollowTarget::FollowOrigin(Engine::GameObject& chaser)
{
    Player* player = Player::Instance();
    if (player == nullptr) {
        return;
    }
    // A follower added in an earlier chase is reused, since adding one each time would pile up
    // components on a pooled object.
    OriginFollower* follower = chaser.GetComponent<OriginFollower>();
    if (follower == nullptr) {
        follower = &chaser.AddComponent<OriginFollower>();
    }
    follower->Follow(*player);
}

void RotateFollowTarget::RotateBackward()
{
    LevelManager* level = LevelManager::Instance();
    if (level != nullptr) {
        level->SetIsCameraRotating(true);
        level->SetIsWitchSegment(true);
    }
    SetHudShown(false, false, true);
    if (Player* player = Player::Instance()) {
        player->DisableAbility();
    }
    PlayMusic(&AudioManager::witchMusic, ChaseMusicVolume);
    for (Engine::GameObject* chaser : {Witch(), PortalEffect()}) {
        if (chaser == nullptr) {
            continue;
        }
        // Activation triggers OnEnable, where a Portal component places itself relative to the
        // runner.
        chaser->SetActive(true);
        // A portal and the witch keep their own distance behind the runner, origin resets included.
        if (chaser->GetComponent<Portal>() == nullptr && chaser->GetComponent<BlackWitch>() == nullptr) {
            FollowOrigin(*chaser);
        }
    }
    Turn(Constants::FollowTargetBackRotation, ChaseTurnSeconds, [] {
        SetCameraRotating(false);
        if (CameraManager* camera = CameraManager::Instance()) {
            camera->SetPlayerCamFovTo55();
        }
    });
}

void RotateFollowTarget::RotateForward()
{
    SetCameraRotating(true);
    // The chase objects are not remembered from RotateBackward; hiding them relies on the same
    // pool lookups returning them.
    for (Engine::GameObject* chaser : {Witch(), PortalEffect()}) {
        if (chaser != nullptr) {
            chaser->SetActive(false);
        }
    }
    if (Player* player = Player::Instance()) {
        // Listeners hear this at the start of the turn, while the witch-segment flag is still up;
        // it drops when the 2-second turn completes.
        player->OnPortalClose.Invoke();
    }
    Turn(Constants::FollowTargetFrontRotation, ChaseTurnSeconds, [] {
        if (LevelManager* level = LevelManager::Instance()) {
            level->SetIsCameraRotating(false);
            level->SetIsWitchSegment(false);
        }
        SetHudShown(true, false, false);
        PlayMusic(&AudioManager::gameplayMusic, GameplayMusicVolume);
        if (CameraManager* camera = CameraManager::Instance()) {
            camera->SetPlayerCamFovTo60();
        }
    });
}

void RotateFollowTarget::RotateUnderBridge()
{
    // The sign of x picks the lane: -2.5 takes the left rotation, 2.5 the right one, and exactly
    // 0, or no player, the zero rotation.
    const float x = Player::Instance() != nullptr ? Player::Instance()->Position().x : 0.0f;
    Engine::Vector3 angles = Engine::Vector3::zero();
    if (x < 0.0f) {
        angles = Constants::FollowTargetUnderBridgeRotationLeftLane;
    } else if (x > 0.0f) {
        angles = Constants::FollowTargetUnderBridgeRotationRightLane;
    }
    Turn(angles, BridgeTurnSeconds);
}

// Leaving before the 1-second turn has finished is allowed for: Turn ends that tween and starts
// from the angle reached.
void RotateFollowTarget::ResetRotateUnderBridge() { Turn(Constants::FollowTargetFrontRotation, BridgeResetSeconds); }
