#pragma once

#include "Platform/Engine/DataAsset.h"

// Base durations of the abilities in seconds (design data). The three collected power-ups share
// commonPowerUp; the special abilities add their level bonus to their own value.
class PowerUpDuration : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    float epicCharge = 0.0f;
    float enchantedCharm = 0.0f;
    float megaLeap = 0.0f;
    float mightyCape = 0.0f;
    float rollCharge = 0.0f;
    float scoreMultiplier = 0.0f;
    float tornado = 0.0f;
    float commonPowerUp = 0.0f;
};
