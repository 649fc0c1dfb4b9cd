#pragma once

#include <cstdint>
#include <string>

// The mode of a run: a numbered story level or one of the endless worlds.
enum class GameMode : std::int32_t {
    Level = 0,
    Endless = 1,
};

std::string ToString(GameMode mode);
