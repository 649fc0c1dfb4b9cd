/*
 * Puts the runner into its charge on a fresh start and takes it out again at the end, or when the
 * object is hidden early.
 */
#include "Project/Scripts/Abilities/EpicCharge.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float EpicCharge::Duration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return SpecialDuration(durations != nullptr ? durations->epicCharge : 0.0f);
}

void EpicCharge::ActivateAbility()
{
    if (BeginActivation()) {
        if (Character* runner = Runner()) {
            runner->EpicCharge();
        }
    }
    FinishActivation();
}

void EpicCharge::DeactivateAbility()
{
    // The speed is put back only if the charge was running; a repeated call would otherwise
    // overwrite minForwardSpeed with whatever currentForwardSpeed holds by then.
    if (EndActivation(true)) {
        if (Character* runner = Runner()) {
            runner->minForwardSpeed = runner->currentForwardSpeed;
            runner->DeActivateEpicCharge();
        }
    }
    HideAbility();
}

// The death keeps the speed saved for the revive; the animation pace and the speed lines go back.
void EpicCharge::Abandon()
{
    Ability::Abandon();
    if (Character* runner = Runner()) {
        runner->DeActivateEpicCharge();
    }
}
