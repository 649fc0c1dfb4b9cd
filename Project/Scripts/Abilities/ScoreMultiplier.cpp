/*
 * Raises the player's score multiplier and shows the HUD icon together while the ability runs, and
 * resets both at the end or on an early hide.
 */
#include "Project/Scripts/Abilities/ScoreMultiplier.h"

#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/ScriptableObjects/PowerUpDuration.h"

float ScoreMultiplier::Duration() const
{
    const PowerUpDuration* durations = powerUpDuration.get();
    return SpecialDuration(durations != nullptr ? durations->scoreMultiplier : 0.0f);
}

namespace {
// The two sides are set independently, so the multiplier still changes when there is no gameplay
// HUD.
void SetMultiplier(int multiplier, bool showIcon)
{
    if (Player* player = Player::Instance()) {
        player->scoreMultiplier = multiplier;
    }
    if (::Gameplay* hud = BaseScreen::Gameplay()) {
        hud->ActivateX2Icon(showIcon);
    }
}
} // namespace

void ScoreMultiplier::ActivateAbility()
{
    if (BeginActivation()) {
        SetMultiplier(Constants::ScoreMultiplier, true);
    }
    FinishActivation();
}

void ScoreMultiplier::DeactivateAbility()
{
    if (EndActivation(true)) {
        // The multiplier goes back to a plain 1, not to an earlier value, so nothing else may rely
        // on its own multiplier surviving this ability.
        SetMultiplier(1, false);
    }
    HideAbility();
}

void ScoreMultiplier::Abandon()
{
    Ability::Abandon();
    SetMultiplier(1, false);
}
