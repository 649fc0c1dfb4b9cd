#pragma once

#include <cstdint>
#include <string>

// What one lane cell of a boss attack row holds.
enum class SpawnType : std::int32_t {
    Empty = 0,
    Dodge = 1,
    Kick = 2,
    Melee = 3,
    MovingEnemy = 4,
    MovingAnimal = 5,
};

// The member name; a value outside the enumeration is written as its number.
std::string ToString(SpawnType type);
