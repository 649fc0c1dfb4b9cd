#pragma once

#include "Project/Scripts/ScriptableObjects/SpawnType.h"

// One boss attack row: what comes down each lane, then the wait before the next row.
struct SpawnDataOnLane {
    SpawnType leftLane = SpawnType::Empty;
    SpawnType centerLane = SpawnType::Empty;
    SpawnType rightLane = SpawnType::Empty;
    // Seconds until the next row.
    float delay = 0.0f;
};
