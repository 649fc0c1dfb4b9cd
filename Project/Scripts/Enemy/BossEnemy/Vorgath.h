#pragma once

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

namespace Engine {
class Animator;
}

// The standard boss that rages once its health is down to 50: the raged model takes over, and its
// animator plays every later trigger.
class Vorgath : public BossEnemy {
public:
    static constexpr float RageHealth = 50.0f;

    Engine::Ref<Engine::GameObject> vorgathNormal;
    Engine::Ref<Engine::GameObject> vorgathRaged;
    Engine::Ref<Engine::GameObject> vfxEffect;
    Engine::Ref<Engine::Animator> vorgathRagedAnimator;

    bool IsRaged() const { return vorgathRaged && vorgathRaged->activeSelf(); }
    void PrepareFight() override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnLoopHead() override;

private:
    Engine::Ref<Engine::Animator> _normalAnimator;
};
