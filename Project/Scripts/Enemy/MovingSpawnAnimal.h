#pragma once

#include "Project/Scripts/Enemy/Enemy.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"

class AudioTrack;

// An animal of the witch chase: spawned behind the runner, it runs after it 6 units/s faster with
// its running sound looping, and goes back to its pool once it is resetDistance ahead of the
// runner, when the portal closes, or after killing the runner. It follows the floating origin.
class MovingSpawnAnimal : public Enemy {
public:
    // Loops while the animal runs.
    Engine::Ref<AudioTrack> runTrack;

    // Units/s on top of the runner's speed.
    static constexpr float ChaseBoost = 6.0f;

    void ResetEnemy() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void onCollisionStart(Engine::Collider& other) override;

private:
    void OnResetOrigin();
    Engine::Subscription _resetOriginSubscription;
    Engine::Subscription _portalCloseSubscription;
};
