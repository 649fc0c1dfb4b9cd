#pragma once

#include "Project/Scripts/Enemy/BossEnemy/BossEnemy.h"

class AudioTrack;

// The chaser of the witch segment: it follows 20 units behind the runner with its run track
// playing and sends a random row of animals after the runner every SpawnInterval until the runner
// dies or the chase ends. It has no health bar, no tag and no intro.
class BlackWitch : public BossEnemy {
public:
    static constexpr float Distance = 20.0f;

    Engine::Ref<AudioTrack> runTrack;

    void Init() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Engine::Routine AttackSequence() override;

private:
    void OnResetOrigin();
    Engine::Subscription _resetOriginSubscription;
};
