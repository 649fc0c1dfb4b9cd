#pragma once

#include "Platform/Engine/Component.h"

// The runner's motion controller on every playable character's template.
class Character : public Engine::Component {
public:
    // The forward speed floor: the run's speed.
    float minForwardSpeed = 0.0f;
};
