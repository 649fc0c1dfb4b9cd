#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Special ability: protects and shields against any number of hits; coins count double.
class EnchantedCharm : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::EnchantedCharm; }
    float Duration() const override;
};
