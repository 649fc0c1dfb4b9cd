#include "Project/Scripts/Enemy/BossEnemy/Vorgath.h"

#include "Platform/Engine/Animator.h"

namespace {
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}
} // namespace

void Vorgath::PrepareFight()
{
    BossEnemy::PrepareFight();
    if (_normalAnimator) {
        animator = _normalAnimator;
    }
    Show(vorgathNormal, true);
    Show(vorgathRaged, false);
    Show(vfxEffect, false);
}

void Vorgath::OnEnable()
{
    BossEnemy::OnEnable();
    StartAttack();
}

void Vorgath::Update() { RunForward(0.0f); }

// Tested before the loop's end test: a hit that takes it from above 50 straight into the critical
// band still shows the rage.
void Vorgath::OnLoopHead()
{
    if (health > RageHealth || IsRaged()) {
        return;
    }
    if (!_normalAnimator) {
        _normalAnimator = animator;
    }
    Show(vorgathNormal, false);
    Show(vfxEffect, true);
    Show(vorgathRaged, true);
    if (vorgathRagedAnimator) {
        animator = vorgathRagedAnimator;
    }
}
