#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

#include <vector>

// Editor data of a smoothed line through a few points; nothing in the game reads it.
class CurvedLineRenderer : public Engine::Component {
public:
    std::vector<Engine::Vector3> initialState = {Engine::Vector3::zero()};
    float smoothingLength = 2.0f;
    int smoothingSections = 10;

protected:
    bool TakesFrameSteps() const override { return false; }
};
