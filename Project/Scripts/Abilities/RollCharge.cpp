/*
 * Switches the runner's roll on at a fresh start and off at the end, for a time that grows with
 * the ability level.
 */
#include "Project/Scripts/Abilities/RollCharge.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float RollCharge::Duration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return SpecialDuration(durations != nullptr ? durations->rollCharge : 0.0f);
}

void RollCharge::ActivateAbility()
{
    if (BeginActivation()) {
        if (Character* runner = Runner()) {
            runner->Roll(true);
        }
    }
    FinishActivation();
}

void RollCharge::DeactivateAbility()
{
    // Roll(false) answers only a roll that was still running; a repeated call just hides the
    // object.
    if (EndActivation(true)) {
        if (Character* runner = Runner()) {
            runner->Roll(false);
        }
    }
    HideAbility();
}
