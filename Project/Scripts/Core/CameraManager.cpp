/*
 * Switches the run's virtual cameras through their objects, aims them, and plays camera shakes
 * through the feedback player on the manager's own object. The cinematic steps must run in order,
 * because each turns off just the camera that the step before it turned on. SetPlayerCam clears
 * whatever an interrupted cinematic or boss intro left on. Camera references that are not set are
 * skipped, so a scene may lack some of them.
 */
#include "Project/Scripts/Core/CameraManager.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Player.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/CameraShakeFeedback.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace {

constexpr float FovAfterBossIntro = 50.0f;
constexpr float FovLookingBack = 55.0f;
constexpr float FovForward = 60.0f;

} // namespace

void CameraManager::Awake()
{
    Manager<CameraManager>::Awake();
    if (Instance() != this) {
        return;
    }
    auto* player = GetComponent<Engine::Feedbacks::FeedbackPlayer>();
    _player.Reset(player);
    // Looked up once and kept as a plain pointer; null when there is no player or it has no shake.
    _shakeFeedback = player != nullptr ? player->GetFeedbackOfType<Engine::Feedbacks::CameraShakeFeedback>() : nullptr;
}

Engine::Camera* CameraManager::MainCamera()
{
    // The reference also tests false after its camera is destroyed, so the next call looks up the
    // new main camera.
    if (!_mainCamera) {
        _mainCamera.Reset(Engine::Camera::main());
    }
    return _mainCamera.get();
}

void CameraManager::SetCameraActive(const Engine::Ref<Engine::Cameras::VirtualCamera>& camera, bool active)
{
    if (camera) {
        camera->gameObject().SetActive(active);
    }
}

void CameraManager::SetPlayerCam(Engine::Transform* target)
{
    // A cinematic can stop at any step, so all three are switched off. The player camera's own on
    // or off state is left as it is.
    for (const auto& camera : cinemacticSpawnCam) {
        SetCameraActive(camera, false);
    }
    // A boss intro cut short by leaving its run must not carry into the next one.
    SetCameraActive(bossEnemyCam, false);
    SetPlayerFollowTarget(target);
}

void CameraManager::SetPlayerFollowTarget(Engine::Transform* target)
{
    if (playerCam) {
        playerCam->SetFollow(target);
    }
}

void CameraManager::SetLookAtTarget(Engine::Transform* target)
{
    if (playerCam) {
        playerCam->SetLookAt(target);
    }
}

void CameraManager::EmptyPlayerCamLookAt() { SetLookAtTarget(nullptr); }

void CameraManager::LookAtRunnerHips(const Engine::Ref<Engine::Cameras::VirtualCamera>& camera)
{
    const Player* player = Player::Instance();
    const Character* character = player != nullptr ? player->GetCharacter() : nullptr;
    // Without a runner or a character the camera keeps its present look-at target.
    if (camera && character != nullptr) {
        camera->SetLookAt(character->hips.get());
    }
}

void CameraManager::SwitchCamera0()
{
    SetCameraActive(playerCam, false);
    SetCameraActive(cinemacticSpawnCam[0], true);
}

void CameraManager::SwitchCamera1()
{
    // Aimed before it goes on, so the camera is already turned to the hips when it becomes live.
    LookAtRunnerHips(cinemacticSpawnCam[1]);
    SetCameraActive(cinemacticSpawnCam[1], true);
    SetCameraActive(cinemacticSpawnCam[0], false);
}

void CameraManager::SwitchCamera2()
{
    LookAtRunnerHips(cinemacticSpawnCam[2]);
    SetCameraActive(cinemacticSpawnCam[1], false);
    SetCameraActive(cinemacticSpawnCam[2], true);
}

void CameraManager::SwitchToPlayerCam()
{
    SetCameraActive(cinemacticSpawnCam[2], false);
    SetCameraActive(playerCam, true);
}

Engine::Routine CameraManager::SpawnCinematic()
{
    // Camera 0 starts at 0 s, camera 1 at 1.5 s, camera 2 at 2.5 s, and the player camera returns
    // at 3.2 s.
    SwitchCamera0();
    co_await Engine::WaitForSeconds(1.5);
    SwitchCamera1();
    co_await Engine::WaitForSeconds(1.0);
    SwitchCamera2();
    co_await Engine::WaitForSeconds(0.7);
    SetCameraActive(cinemacticSpawnCam[2], false);
    SwitchToPlayerCam();
}

void CameraManager::SetPlayerCamFov(float fieldOfView)
{
    if (playerCam) {
        playerCam->SetFieldOfView(fieldOfView);
    }
}

void CameraManager::SetPlayerCamFovTo55() { SetPlayerCamFov(FovLookingBack); }

void CameraManager::SetPlayerCamFovTo60() { SetPlayerCamFov(FovForward); }

void CameraManager::SetFOVTo60() { SetPlayerCamFov(FovForward); }

void CameraManager::SetBossEnemyCam(Engine::Transform* target)
{
    // Targets are set first, so the camera does not go live on the previous boss.
    SetBossEnemyFollowTarget(target);
    SetCameraActive(bossEnemyCam, true);
}

void CameraManager::SetBossEnemyFollowTarget(Engine::Transform* target)
{
    if (bossEnemyCam) {
        bossEnemyCam->SetFollow(target);
        bossEnemyCam->SetLookAt(target);
    }
}

void CameraManager::DisableBossEnemyCam()
{
    SetCameraActive(bossEnemyCam, false);
    SetPlayerCamFov(FovAfterBossIntro);
}

Engine::Feedbacks::CameraShakeFeedback* CameraManager::ShakeFeedback() const
{
    // The plain pointer would dangle once its player is destroyed, so the player is tested before
    // the pointer is handed out.
    return _player ? _shakeFeedback : nullptr;
}

void CameraManager::ShakeCamera(bool isLooping, float amplitude)
{
    Engine::Feedbacks::FeedbackPlayer* player = _player.get();
    if (player == nullptr) {
        return;
    }
    if (Engine::Feedbacks::CameraShakeFeedback* shake = ShakeFeedback()) {
        // Both settings are written for each shake, before it plays, so a single shake after a
        // looping one does not inherit the repeat.
        shake->SetRepeatForever(isLooping);
        shake->SetAmplitude(amplitude);
    }
    // A player that is disabled or on an inactive object still gets the call below, but the shake
    // is not counted.
    if (player->isActiveAndEnabled()) {
        ++_shakeCount;
    }
    player->PlayFeedbacks();
}

void CameraManager::StopShakeCamera()
{
    if (_player) {
        // The repeat flag, amplitude and count stay as they were; only playback ends.
        _player->StopFeedbacks();
    }
}

void CameraManager::SetEndLessCmera(Engine::GameObject* tempPlayer)
{
    Engine::Cameras::VirtualCamera* camera = cinemacticCam4.get();
    if (camera == nullptr || tempPlayer == nullptr) {
        return;
    }
    Engine::Transform& target = tempPlayer->transform();
    Engine::Vector3 position = target.position();
    // A runner at z 5 puts the camera at z 15, with x and y unchanged.
    position.z += 10.0f;
    camera->transform().SetPosition(position);
    camera->gameObject().SetActive(true);
    camera->SetLookAt(&target);
    camera->SetFollow(&target);
}

Engine::Transform* CameraManager::PlayerCamFollow() const { return playerCam ? playerCam->Follow() : nullptr; }

bool CameraManager::IsLoopingShake() const
{
    const Engine::Feedbacks::CameraShakeFeedback* shake = ShakeFeedback();
    // The repeat flag outlives StopShakeCamera, so it needs the playing test beside it. A shake
    // that is not null implies a living _player, which allows the direct access.
    return shake != nullptr && shake->RepeatForever() && _player->IsPlaying();
}

float CameraManager::LastShakeAmplitude() const
{
    const Engine::Feedbacks::CameraShakeFeedback* shake = ShakeFeedback();
    return shake != nullptr ? shake->Amplitude() : 0.0f;
}
