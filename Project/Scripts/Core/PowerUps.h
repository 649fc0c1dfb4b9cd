#pragma once

#include <cstdint>
#include <string>

// The kinds of timed effects. The member name is also a key: pooled ability objects are fetched
// under it, so ToString must give exactly these names.
enum class PowerUps : std::int32_t {
    None = 0,
    Magneto = 1,
    Armor = 2,
    CoinMultiplier = 3,
    EpicCharge = 4,
    EnchantedCharm = 5,
    MegaLeap = 6,
    MightyCape = 7,
    RollCharge = 8,
    ScoreMultiplier = 9,
    Tornado = 10,
    Invincible = 11,
};

// The member name; a value outside the enumeration is written as its number.
std::string ToString(PowerUps powerUp);
