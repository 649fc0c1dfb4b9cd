#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Special ability: a roll at boost speed; it protects.
class RollCharge : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::RollCharge; }
    float Duration() const override;
};
