#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Special ability: a charge at boost speed with a faster run animation; it protects.
class EpicCharge : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::EpicCharge; }
    float Duration() const override;
    void Abandon() override;
};
