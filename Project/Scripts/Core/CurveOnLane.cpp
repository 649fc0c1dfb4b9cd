/*
 * Gives each flight curve its enumerator name as text, which must match the pool key exactly.
 */
#include "Project/Scripts/Core/CurveOnLane.h"

#include "Platform/Engine/TextForm.h"

std::string ToString(CurveOnLane curve)
{
    switch (curve) {
    case CurveOnLane::SameLaneEnemy: return "SameLaneEnemy";
    case CurveOnLane::LeftLaneEnemy: return "LeftLaneEnemy";
    case CurveOnLane::RightLaneEnemy: return "RightLaneEnemy";
    case CurveOnLane::SameLaneObstacle: return "SameLaneObstacle";
    case CurveOnLane::LeftLaneObstacle: return "LeftLaneObstacle";
    case CurveOnLane::RightLaneObstacle: return "RightLaneObstacle";
    }
    // A value outside the enumerators, such as 9 cast to the type, becomes its integer text.
    return Engine::TextForm::Int(static_cast<std::int32_t>(curve));
}
