#pragma once

#include "Project/Scripts/Collectables/PowerUpEffect.h"

// Starts the power-up Armor.
class Shield : public PowerUpEffect {
protected:
    void OnCollect() override;
};
