#include "Project/Scripts/Core/CameraManager.h"

void CameraManager::SetPlayerCam(Engine::Transform* target) { _playerCamFollow.Reset(target); }

void CameraManager::ShakeCamera(bool isLooping, float amplitude)
{
    _loopingShake = isLooping;
    _lastShakeAmplitude = amplitude;
    ++_shakeCount;
}

void CameraManager::StopShakeCamera()
{
    _loopingShake = false;
}
