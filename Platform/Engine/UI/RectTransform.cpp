/*
 * Converts between the stored anchors, pivot, position and size and the corners derived from them.
 * The offset setters solve for position and size together, and ScreenRect climbs the hierarchy
 * recursively to turn the result into pixels. Nothing is cached, so each call reflects the current
 * parents, screen and scale.
 */
#include "Platform/Engine/UI/RectTransform.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Engine {

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 offset)
{
    // With the default 100 by 100 size, centred pivot and zero position, the lower-left offset is
    // -50. Setting -30 is a change of 20: the size becomes 80 and the position 10, so the
    // upper-right offset stays 50.
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
}

void RectTransform::Stretch()
{
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    SetOffsetMin(Vector2::zero());
    SetOffsetMax(Vector2::zero());
}

namespace {

bool IsRootCanvas(const GameObject& gameObject)
{
    const Canvas* canvas = gameObject.GetComponent<Canvas>();
    return canvas != nullptr && canvas->isRootCanvas();
}

Rect WholeScreen() { return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

} // namespace

Rect RectTransform::ScreenRect() const
{
    if (IsRootCanvas(gameObject())) {
        return WholeScreen();
    }
    // The nearest rectangle or root canvas above; none puts the rectangle on the screen's origin.
    Rect parent;
    // Objects with neither a rectangle nor a root canvas are passed over, so plain grouping
    // objects do not break the chain.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (IsRootCanvas(t->gameObject())) {
            parent = WholeScreen();
            break;
        }
        if (const auto* above = t->gameObject().GetComponent<RectTransform>()) {
            parent = above->ScreenRect();
            break;
        }
    }
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    // A nested canvas's own factor is not used here, only that of its root.
    const float scale = canvas != nullptr ? canvas->rootCanvas().scaleFactor() : 1.0f;
    const Vector2 low{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    const Vector2 high{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    // Anchors are already in pixels, so only the offsets are scaled: in an 800 wide parent at
    // scale 2, the default rectangle runs from 400 - 100 to 400 + 100.
    const Vector2 min = low + offsetMin() * scale;
    const Vector2 max = high + offsetMax() * scale;
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Rect r = ScreenRect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

RectTransform& RectTransform::Of(GameObject& gameObject)
{
    if (auto* own = gameObject.GetComponent<RectTransform>()) {
        return *own;
    }
    return gameObject.AddComponent<RectTransform>();
}

} // namespace Engine
