/*
 * Times the magnet; the pull itself is in Coin::LateUpdate, which looks for this kind in
 * Player::activeAbility.
 */
#include "Project/Scripts/Abilities/Magneto.h"

#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float Magneto::Duration() const { return CommonDuration(); }

void Magneto::ActivateAbility()
{
    BeginActivation();
    FinishActivation();
}

void Magneto::TimeUp()
{
    ReportToHud(1.0f);
    DeactivateAbility();
}

void Magneto::DeactivateAbility()
{
    EndActivation(true);
    HideAbility();
}
