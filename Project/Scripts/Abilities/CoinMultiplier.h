#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Collected power-up: coins and pouches count double while it runs.
class CoinMultiplier : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::CoinMultiplier; }
    float Duration() const override;
    void TimeUp() override;
};
