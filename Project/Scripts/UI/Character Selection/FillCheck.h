#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine {
class Image;
}

// A diagnostic: when switched on, tints in red every visible pixel of its image's picture from the
// image's fill level up, so the fill can be checked by eye.
class FillCheck : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;

protected:
    void OnEnable() override;
    bool TakesFrameSteps() const override { return false; }
};
