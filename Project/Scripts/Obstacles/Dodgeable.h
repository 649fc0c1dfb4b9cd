#pragma once

#include "Project/Scripts/Obstacles/ThrowableObstacles.h"

// A thrown object the runner must avoid. The contact tests the runner's own tag, so jumping or
// sliding does not pass it; only a protective ability does.
class Dodgeable : public ThrowableObstacles {
protected:
    void onCollisionStart(Engine::Collider& other) override;
};
