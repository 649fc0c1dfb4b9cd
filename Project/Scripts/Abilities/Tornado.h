#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Special ability: a hover at boost speed; it protects.
class Tornado : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::Tornado; }
    float Duration() const override;
};
