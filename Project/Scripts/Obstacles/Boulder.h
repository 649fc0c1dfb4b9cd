#pragma once

#include "Project/Scripts/Obstacles/Obstacle.h"

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Tween.h"

#include <array>

// A boulder that a scene trigger sets rolling toward the runner: it spins about x and bounces
// rollDistance down the track, shaking the camera until it stops.
class Boulder : public Obstacle {
public:
    float moveDuration = 1.0f;
    float rollDistance = 0.0f;
    // Seconds per turn.
    float rollDuration = 0.5f;
    float bounceHeight = 0.5f;
    int numberOfBounces = 10;

    // Camera shake while the boulder rolls.
    static constexpr float RollShake = 0.5f;

    // Scene trigger.
    void StartRolling();
    // Stops the spin, the bounce and the shake, and puts the boulder back at its recorded pose.
    void ResetObstacle() override;

    bool IsRolling() const;

private:
    Engine::Vector3 _endPosition;
    // Spin, jump.
    std::array<Engine::Tween, 2> _tweens;
};
