/*
 * Gives each flight curve its text form by looking the value up in a table fixed at compile time.
 */
#include "Project/Scripts/Core/CurveOnLane.h"

#include "Platform/Engine/TextForm.h"

namespace {
// These texts must match the member names, which serve as pool keys. A new curve needs its own row
// here, in addition to its member in the enum.
constexpr auto CurveOnLaneNames = Engine::NamesOf<CurveOnLane>({{CurveOnLane::SameLaneEnemy, "SameLaneEnemy"},
                                                                {CurveOnLane::LeftLaneEnemy, "LeftLaneEnemy"},
                                                                {CurveOnLane::RightLaneEnemy, "RightLaneEnemy"},
                                                                {CurveOnLane::SameLaneObstacle, "SameLaneObstacle"},
                                                                {CurveOnLane::LeftLaneObstacle, "LeftLaneObstacle"},
                                                                {CurveOnLane::RightLaneObstacle, "RightLaneObstacle"}});
} // namespace

std::string ToString(CurveOnLane curve) { return Engine::TextForm::Enum(CurveOnLaneNames, curve); }
