#pragma once

#include "Project/Scripts/Core/Manager.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

// The persistent owner of the run's cameras and the camera shake. So far it holds what the runner
// and the run manager ask of it: which node the player camera follows and the shake in force. The
// virtual cameras, the spawn cinematic and the lens presets come with the camera rig.
class CameraManager : public Manager<CameraManager> {
public:
    // The spawn cameras go off and the player camera follows `target`.
    void SetPlayerCam(Engine::Transform* target);
    Engine::Transform* PlayerCamFollow() const { return _playerCamFollow.get(); }

    // One shake of `amplitude`, or one that repeats until stopped when `isLooping`.
    void ShakeCamera(bool isLooping, float amplitude);
    void StopShakeCamera();

    // A looping shake runs from its start until StopShakeCamera; a single one ends by itself.
    bool IsLoopingShake() const { return _loopingShake; }
    // The amplitude of the last shake started, and how many have started since the manager woke.
    float LastShakeAmplitude() const { return _lastShakeAmplitude; }
    int ShakeCount() const { return _shakeCount; }

private:
    Engine::Ref<Engine::Transform> _playerCamFollow;
    bool _loopingShake = false;
    float _lastShakeAmplitude = 0.0f;
    int _shakeCount = 0;
};
