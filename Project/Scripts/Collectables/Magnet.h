#pragma once

#include "Project/Scripts/Collectables/PowerUpEffect.h"

// Starts the power-up Magneto.
class Magnet : public PowerUpEffect {
protected:
    void OnCollect() override;
};
