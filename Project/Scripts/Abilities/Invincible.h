#pragma once

#include "Project/Scripts/Abilities/Ability.h"

// The short afterglow of a special ability. It protects nothing: it only counts its time.
class Invincible : public Ability {
public:
    void ActivateAbility() override;
    void DeactivateAbility() override;

protected:
    PowerUps Kind() const override { return PowerUps::Invincible; }
    float Duration() const override;
    void TimeUp() override;
    void Abandon() override {}
};
