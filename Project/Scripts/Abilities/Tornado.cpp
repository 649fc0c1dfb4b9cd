/*
 * Lifts the runner into a hover at boost speed and gives the earlier speed back at the end, using
 * currentForwardSpeed as the place to keep it.
 */
#include "Project/Scripts/Abilities/Tornado.h"

#include "Project/Scripts/Core/Character.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float Tornado::Duration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return SpecialDuration(durations != nullptr ? durations->tornado : 0.0f);
}

void Tornado::ActivateAbility()
{
    if (BeginActivation()) {
        if (Character* runner = Runner()) {
            // Saved before it is overwritten: a minForwardSpeed of 10 moves to currentForwardSpeed
            // and returns at the end. Doing this on a restart would save the boost as the normal
            // speed.
            runner->currentForwardSpeed = runner->minForwardSpeed;
            runner->minForwardSpeed = static_cast<float>(Constants::SpeedBoost);
            runner->Hover(true);
        }
    }
    FinishActivation();
}

void Tornado::DeactivateAbility()
{
    if (EndActivation(true)) {
        if (Character* runner = Runner()) {
            runner->minForwardSpeed = runner->currentForwardSpeed;
            runner->Hover(false);
        }
    }
    HideAbility();
}
