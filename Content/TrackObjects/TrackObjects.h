#pragma once

#include "Project/Scripts/Core/PrefabData.h"

#include <vector>

namespace Content {

// The templates of every obstacle kind, the ranged enemy's weapon, the bosses' thrown objects and
// every enemy kind, with their sounds, the enemies' animation controller "EnemyAnimator" and the six
// lane curves. Track obstacles and track enemies carry their own trigger volume ahead of them
// (toward the runner), bound to the operation that sets them off:
//   "Hurdle" (passed jumping), "LowBar" (sliding), "Barrier" (never: change lanes), "Water" (never),
//   "Boulder" (rolls at the runner; passed jumping), "CollapsingPillar" (falls across the lane;
//   passed jumping), "MeleeEnemy" (attacks), "RangedEnemy" (throws an "Axe"), "MovingEnemy" (charges).
// Pooled, inactive templates for bosses and ranged enemies: "Axe", "Rock" (dodge it), "Spear" (kick
// it back), "MeleeMinion", "ChaserMinion" and "Wolf".
void RegisterTrackObjects();

// The enemies' animation controller "EnemyAnimator": the states "Idle", "Run", "Attack", "Dead",
// "Hit" and "Celebration", each entered from any state by its trigger ("idle", "run", ...).
void RegisterEnemyAnimator();

// The six lane curves' templates "Curve<CurveOnLane name>": enemy curves fly the defeated 12 units
// forward (4 aside for the side lanes), obstacle curves run 60 units along the thrower's forward.
void RegisterLaneCurves();

// The curve entries the pools list, one per CurveOnLane name, to append to a Spawnner's
// curvePrefabData.
std::vector<PrefabData> LaneCurves();

} // namespace Content
