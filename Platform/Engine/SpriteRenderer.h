#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Sprite.h"

namespace Engine {

// A 2D picture in the scene, tinted by a colour. The headless engine draws nothing: it is data the
// game sets and a test reads.
class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color = Color::white();

protected:
    bool TakesFrameSteps() const override { return false; }
};

} // namespace Engine
