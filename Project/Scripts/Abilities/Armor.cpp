/*
 * Both ways the shield can end, the timer and the player's disablePowerUp event, meet in
 * OnDisableShield, which drops the subscription before hiding the object.
 */
#include "Project/Scripts/Abilities/Armor.h"

#include "Project/Scripts/Core/Player.h"

float Armor::Duration() const { return CommonDuration(); }

void Armor::ActivateAbility()
{
    if (BeginActivation()) {
        if (Player* player = Player::Instance()) {
            // Subscribed on a fresh start only, so a second pickup adds no listener. The captured
            // Ref is checked again when the event fires.
            const Engine::Ref<Armor> self(this);
            _disablePowerUpSubscription = player->disablePowerUp.Listen([self] {
                if (Armor* armor = self.get()) {
                    armor->OnDisableShield();
                }
            });
        }
    }
    FinishActivation();
}

void Armor::TimeUp() { DeactivateAbility(); }

void Armor::DeactivateAbility()
{
    EndActivation(false);
    OnDisableShield();
}

void Armor::OnDisableShield()
{
    ReportToHud(1.0f);
    _disablePowerUpSubscription.Reset();
    EndActivation(false);
    HideAbility();
}

// Hidden by a death: a later absorbed hit must not reach a shield that is gone.
void Armor::Abandon()
{
    Ability::Abandon();
    _disablePowerUpSubscription.Reset();
}
