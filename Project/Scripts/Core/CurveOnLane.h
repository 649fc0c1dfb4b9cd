#pragma once

#include <cstdint>
#include <string>

// The flight curve an enemy or a thrown obstacle takes; the member name is the curve's pool key.
enum class CurveOnLane : std::int32_t {
    SameLaneEnemy = 0,
    LeftLaneEnemy = 1,
    RightLaneEnemy = 2,
    SameLaneObstacle = 3,
    LeftLaneObstacle = 4,
    RightLaneObstacle = 5,
};

std::string ToString(CurveOnLane curve);
