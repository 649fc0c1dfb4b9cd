#pragma once

#include "Project/Scripts/Collectables/PowerUpEffect.h"

// Starts the power-up CoinMultiplier.
class DoubleCoins : public PowerUpEffect {
protected:
    void OnCollect() override;
};
