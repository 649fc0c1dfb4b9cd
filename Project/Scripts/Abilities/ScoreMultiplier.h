#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// Special ability: every score tick counts five points, with the x2 icon on the HUD.
class ScoreMultiplier : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::ScoreMultiplier; }
    float Duration() const override;
    void Abandon() override;
};
