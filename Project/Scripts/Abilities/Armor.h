#pragma once

#include "Project/Scripts/Abilities/Ability.h"

#include "Platform/Engine/Event.h"

// Collected power-up that protects and shields the runner; the first absorbed hit ends it.
class Armor : public Ability {
public:
    // Ends the shield: raised through Player::disablePowerUp when a hit is absorbed.
    void OnDisableShield();

    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::Armor; }
    float Duration() const override;
    void TimeUp() override;
    void Abandon() override;

private:
    Engine::Subscription _disablePowerUpSubscription;
};
