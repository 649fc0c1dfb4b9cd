#pragma once

#include "Project/Scripts/Obstacles/ThrowableObstacles.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

// A thrown object the runner kicks back at the boss: it flies along the boss's own curve for its
// lane, which moves with the boss, and hurts the boss when it arrives. It never hurts the runner.
class Kickable : public ThrowableObstacles {
public:
    // The visible thrown object.
    Engine::Ref<Engine::GameObject> spear;

    // Seconds between the touch and the kicked object leaving the runner's foot.
    static constexpr float KickDelay = 0.4f;
    // The flight ends this short of the curve's end point.
    static constexpr float KickArrival = 0.5f;

protected:
    // A kick cut short (the runner died before the kicked object left its foot) hid the spear:
    // the next throw of the pooled object shows it again.
    void OnEnable() override;
    void onCollisionStart(Engine::Collider& other) override;

private:
    Engine::Routine Kick();
};
