#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Collected power-up: coins and pouches within reach fly to the runner while it runs.
class Magneto : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::Magneto; }
    float Duration() const override;
    void TimeUp() override;
};
