#include "Project/Scripts/Abilities/EnchantedCharm.h"

#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float EnchantedCharm::Duration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return SpecialDuration(durations != nullptr ? durations->enchantedCharm : 0.0f);
}

// Its protection and its double coins come from being listed as running.
void EnchantedCharm::ActivateAbility()
{
    BeginActivation();
    FinishActivation();
}

void EnchantedCharm::DeactivateAbility()
{
    EndActivation(true);
    HideAbility();
}
