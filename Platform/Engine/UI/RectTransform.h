#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

#include <array>

namespace Engine {

class GameObject;

// The rectangle of a UI object relative to its parent's: anchors as fractions of the parent's
// rectangle, the pivot as a fraction of its own, and the position and size relative to the anchors.
// It holds data only: nothing lays out the children, and the object's Transform is not moved by it.
// Where it lies on screen follows from the rectangles above it: a root canvas covers the screen,
// and offsets count reference units, which the root canvas's scale factor turns into pixels
// (rotation and scale of the Transforms play no part; every canvas lies on the screen).
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    // The pivot's distance from the point the anchors give on the parent's rectangle.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    // How much larger the rectangle is than the span between its anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors. Setting
    // one moves that corner only: the opposite corner stays where it is.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // Anchors 0..1 and zero offsets: the rectangle covers its parent's exactly.
    void Stretch();

    // The rectangle in screen pixels: x and y of the lower-left corner as set (an inverted
    // rectangle has a negative width or height).
    Rect ScreenRect() const;
    // Its corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners() const;

    // The object's rectangle, added when it has none yet (UI objects always carry one).
    static RectTransform& Of(GameObject& gameObject);

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_ = Vector2::zero();
    Vector2 sizeDelta_{100.0f, 100.0f};
};

} // namespace Engine
