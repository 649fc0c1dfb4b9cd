#pragma once

#include "Project/Scripts/Enemy/MeleeEnemy.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"

namespace Engine::Feedbacks {
class FeedbackPlayer;
}

// A melee minion a boss spawns ahead of the runner, placed and turned by the boss. It follows the
// floating origin, hides itself when the runner dies, and goes back to its pool when reset.
class MeleeSpawnEnemy : public MeleeEnemy {
public:
    // Played each time the minion appears.
    Engine::Ref<Engine::Feedbacks::FeedbackPlayer> spawnFeedback;

    // The boss places it: no lane snap and no pose record.
    void Init() override;
    void ResetEnemy() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnResetOrigin();
    Engine::Subscription _resetOriginSubscription;
};
