/*
 * Counts a fixed five seconds as a listed ability, with no effect on the runner.
 */
#include "Project/Scripts/Abilities/Invincible.h"

#include "Platform/Engine/Log.h"

namespace {
constexpr float AfterglowSeconds = 5.0f;
} // namespace

float Invincible::Duration() const { return AfterglowSeconds; }

void Invincible::ActivateAbility()
{
    BeginActivation(false);
    // Listed without FinishActivation, so no other visual is hidden and the HUD is not told.
    List();
}

void Invincible::TimeUp() { DeactivateAbility(); }

void Invincible::DeactivateAbility()
{
    EndActivation(false);
    HideAbility();
}
