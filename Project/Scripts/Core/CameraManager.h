#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <array>

namespace Engine {
class Camera;
class GameObject;
class Transform;
} // namespace Engine

namespace Engine::Cameras {
class VirtualCamera;
}

namespace Engine::Feedbacks {
class CameraShakeFeedback;
class FeedbackPlayer;
} // namespace Engine::Feedbacks

// The persistent owner of the run's virtual cameras (the player camera on the runner's follow
// target, the boss camera, the three cameras of the run-start cinematic and the endless-start
// camera) and of the camera shake. A camera is switched on and off through its object; the main
// camera's brain shows the live one with the highest priority.
class CameraManager : public Manager<CameraManager> {
public:
    // Scene data.
    Engine::Ref<Engine::Cameras::VirtualCamera> playerCam;
    Engine::Ref<Engine::Cameras::VirtualCamera> bossEnemyCam;
    std::array<Engine::Ref<Engine::Cameras::VirtualCamera>, 3> cinemacticSpawnCam;
    Engine::Ref<Engine::Cameras::VirtualCamera> cinemacticCam4;

    // The engine's main camera, looked up on first use.
    Engine::Camera* MainCamera();

    // The spawn cameras go off and the player camera follows `target`.
    void SetPlayerCam(Engine::Transform* target);
    void SetPlayerFollowTarget(Engine::Transform* target);
    void SetLookAtTarget(Engine::Transform* target);
    void EmptyPlayerCamLookAt();

    // The run-start cinematic, one step per spawn-animation event: player camera -> spawn camera 0
    // -> 1 -> 2 -> player camera. Cameras 1 and 2 look at the runner's hips.
    void SwitchCamera0();
    void SwitchCamera1();
    void SwitchCamera2();
    void SwitchToPlayerCam();
    // The same steps on a timer (1.5 s, 1 s, 0.7 s of scaled time), for a run without the animation.
    Engine::Routine SpawnCinematic();

    // Lens presets of the player camera: 55 while the witch chase looks back, 60 when it turns
    // forward again and after an enemy dies, 50 after a boss intro.
    void SetPlayerCamFovTo55();
    void SetPlayerCamFovTo60();
    void SetFOVTo60();

    // The boss camera follows and looks at `target` and goes on, over the player camera.
    void SetBossEnemyCam(Engine::Transform* target);
    void SetBossEnemyFollowTarget(Engine::Transform* target);
    void DisableBossEnemyCam();

    // One shake of `amplitude`, or one that repeats until stopped when `isLooping`. A new shake
    // replaces the one running.
    void ShakeCamera(bool isLooping, float amplitude);
    void StopShakeCamera();

    // The endless-start camera 10 ahead of `tempPlayer` along z, on, following and looking at it.
    void SetEndLessCmera(Engine::GameObject* tempPlayer);

    // What the player camera follows (null without a player camera).
    Engine::Transform* PlayerCamFollow() const;
    // A shake that repeats until stopped is running.
    bool IsLoopingShake() const;
    // The amplitude of the shake feedback, and how many shakes have started since the manager woke.
    float LastShakeAmplitude() const;
    int ShakeCount() const { return _shakeCount; }

protected:
    void Awake() override;

private:
    static void SetCameraActive(const Engine::Ref<Engine::Cameras::VirtualCamera>& camera, bool active);
    void SetPlayerCamFov(float fieldOfView);
    void LookAtRunnerHips(const Engine::Ref<Engine::Cameras::VirtualCamera>& camera);
    Engine::Feedbacks::CameraShakeFeedback* ShakeFeedback() const;

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::Feedbacks::FeedbackPlayer> _player;
    // Owned by _player; read only while _player lives.
    Engine::Feedbacks::CameraShakeFeedback* _shakeFeedback = nullptr;
    int _shakeCount = 0;
};
