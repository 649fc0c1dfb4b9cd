/*
 * Collapse hides the effect, plays the animator and sets IsTriggered, which lets the base
 * LateUpdate call ResetObstacle once the runner has left the obstacle behind.
 */
#include "Project/Scripts/Obstacles/CollapsingObstacle.h"

#include "Project/Scripts/Core/AudioManager.h"
#include "Project/Scripts/Core/TweenAnimator.h"

#include "Platform/Engine/Log.h"

void CollapsingObstacle::Awake()
{
    _animator.Reset(GetComponent<TweenAnimator>());
    Obstacle::Awake();
    // Remembered so that an effect that was off at wake is not switched on by a reset.
    _vfxShownAtWake = vfx && vfx->activeSelf();
}

void CollapsingObstacle::Collapse()
{
    if (vfx) {
        vfx->SetActive(false);
    }
    Engine::Debug::Log("Playing Collapse Animation");
    if (TweenAnimator* animator = _animator.get()) {
        animator->Play();
    }
    IsTriggered = true;
}

void CollapsingObstacle::PlaySfx()
{
    if (AudioManager* audio = AudioManager::Instance(); audio != nullptr && sfx) {
        audio->PlaySound(sfx.get());
    }
}

void CollapsingObstacle::ResetObstacle()
{
    if (TweenAnimator* animator = _animator.get()) {
        // A collapse still playing would carry on from the restored pose.
        Engine::Sequence running = animator->CurrentSequence();
        running.Kill();
        animator->Reset();
    }
    // The pose is restored after the animator has been stopped and reset, so the recorded pose has
    // the last word.
    Obstacle::ResetObstacle();
    if (vfx) {
        vfx->SetActive(_vfxShownAtWake);
    }
}
