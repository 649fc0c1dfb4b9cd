/*
 * Raises the runner's jumpHeight on a fresh start and puts the default back at the end or when the
 * object is hidden early.
 */
#include "Project/Scripts/Abilities/MegaLeap.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float MegaLeap::Duration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return SpecialDuration(durations != nullptr ? durations->megaLeap : 0.0f);
}

namespace {
constexpr float HighJumpHeight = 2.5f;
} // namespace

void MegaLeap::ActivateAbility()
{
    if (BeginActivation()) {
        if (Character* runner = Runner()) {
            runner->jumpHeight = HighJumpHeight;
        }
    }
    FinishActivation();
}

void MegaLeap::DeactivateAbility()
{
    if (EndActivation(true)) {
        if (Character* runner = Runner()) {
            // Restored from defaultJumpHeight, not from a value saved at the start, so any other
            // change made to jumpHeight during the ability is lost here.
            runner->jumpHeight = runner->defaultJumpHeight;
        }
    }
    HideAbility();
}

void MegaLeap::Abandon()
{
    Ability::Abandon();
    if (Character* runner = Runner()) {
        runner->jumpHeight = runner->defaultJumpHeight;
    }
}
