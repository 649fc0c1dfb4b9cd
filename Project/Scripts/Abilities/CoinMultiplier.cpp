/*
 * Times the doubler; the doubling itself happens in Coin, which looks for this kind in
 * Player::activeAbility.
 */
#include "Project/Scripts/Abilities/CoinMultiplier.h"

float CoinMultiplier::Duration() const { return CommonDuration(); }

void CoinMultiplier::ActivateAbility()
{
    BeginActivation();
    FinishActivation();
}

void CoinMultiplier::TimeUp()
{
    // A zero duration reports a full timer instead of dividing by zero.
    ReportToHud(duration > 0.0f ? StartTime / duration : 1.0f);
    DeactivateAbility();
}

void CoinMultiplier::DeactivateAbility()
{
    EndActivation(false);
    HideAbility();
}
