/*
 * StartRolling puts two tweens on one transform, an endless spin and a single jump to the end
 * position. The camera shakes until the jump completes or ResetObstacle stops everything.
 * IsRolling asks the jump alone, because the spin has no end of its own.
 */
#include "Project/Scripts/Obstacles/Boulder.h"

#include "Project/Scripts/Core/CameraManager.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens.h"

namespace {
void StopShake()
{
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->StopShakeCamera();
    }
}
} // namespace

void Boulder::StartRolling()
{
    IsTriggered = true;
    // The roll goes toward negative z: from z 50 with rollDistance 30 it ends at z 20.
    _endPosition = transform().position() - Engine::Vector3(0.0f, 0.0f, rollDistance);
    if (CameraManager* camera = CameraManager::Instance()) {
        camera->ShakeCamera(true, RollShake);
    }
    // Without this, tweens from an earlier start would go on driving the same transform as the new
    // ones.
    for (Engine::Tween& tween : _tweens) {
        tween.Kill();
    }
    _tweens[0] = Engine::Tweens::Rotate(transform(), Engine::Vector3(-360.0f, 0.0f, 0.0f), rollDuration,
                                        Engine::RotateMode::FastBeyond360)
                     .SetLoops(-1, Engine::LoopType::Incremental)
                     .SetEase(Engine::Ease::Linear);
    // At the default values, 10 bounces share 1 second, so each takes 0.1 s.
    _tweens[1] = Engine::Tweens::Jump(transform(), _endPosition, bounceHeight, numberOfBounces, moveDuration)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete(StopShake);
}

bool Boulder::IsRolling() const { return _tweens[1].IsPlaying(); }

void Boulder::ResetObstacle()
{
    Obstacle::ResetObstacle();
    StopShake();
    for (Engine::Tween& tween : _tweens) {
        Engine::Debug::Log("Resetting Tween");
        tween.Kill();
    }
    Engine::Debug::Log("Resetting Boulder : " + Engine::TextForm::Float(Engine::Time::timeScale()));
}
