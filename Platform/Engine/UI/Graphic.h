#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

// Base of the UI elements that draw: a tint colour and whether a tap can land on it. Headless,
// drawing is the state a test reads.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The tint's alpha alone, for fades.
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The element's rectangle; added when missing.
    RectTransform& rectTransform();
    // The nearest canvas at or above the element, if any.
    Canvas* canvas() const;

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace Engine
