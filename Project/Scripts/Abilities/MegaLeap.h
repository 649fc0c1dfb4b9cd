/*
 * Declares the high-jump special, which overrides Abandon because OnDisable does not call
 * DeactivateAbility and the raised height would otherwise stay.
 */
#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Special ability: higher jumps.
class MegaLeap : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::MegaLeap; }
    float Duration() const override;
    void Abandon() override;
};
