#pragma once

#include "Project/Scripts/ScriptableObjects/SpawnDataOnLane.h"

#include <vector>

// One attack wave, played row by row.
struct Patterns {
    std::vector<SpawnDataOnLane> pattern;
};
