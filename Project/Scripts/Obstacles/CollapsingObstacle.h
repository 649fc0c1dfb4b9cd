#pragma once

#include "Project/Scripts/Obstacles/Obstacle.h"

#include "Platform/Engine/AudioClip.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

class TweenAnimator;

// An obstacle that a scene trigger collapses onto the track through its designed tween steps.
class CollapsingObstacle : public Obstacle {
public:
    // Shown until the collapse.
    Engine::Ref<Engine::GameObject> vfx;
    Engine::Ref<Engine::AudioClip> sfx;

    // Scene triggers.
    void Collapse();
    void PlaySfx();
    // Back whole when its piece returns to the ring: pose, effect, and no collapse left running.
    void ResetObstacle() override;

protected:
    void Awake() override;

private:
    Engine::Ref<TweenAnimator> _animator;
    bool _vfxShownAtWake = false;
};
