#include "App/BossFight.h"

#include "Project/Scripts/Core/CurveOnLane.h"
#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"
#include "Project/Scripts/Obstacles/ThrowableObstacles.h"

#include "Platform/Engine/Transform.h"

namespace App {

std::optional<int> BossFight::ThrownLane(const ThrowableObstacles& thrown)
{
    const BossEnemy* boss = thrown.BossEnemy();
    if (!thrown.IsFlying() || thrown.IsCollided || boss == nullptr) {
        return std::nullopt;
    }
    // The curves bend to the thrower's left or right: a boss facing the runner throws its left
    // curve onto the runner's left lane, one running ahead of it (behind the runner) onto the right.
    const bool facingRunner = boss->transform().forward().z < 0.0f;
    switch (thrown.CurveOnLane()) {
    case CurveOnLane::LeftLaneObstacle: return facingRunner ? -1 : 1;
    case CurveOnLane::RightLaneObstacle: return facingRunner ? 1 : -1;
    default: return 0;
    }
}

} // namespace App
