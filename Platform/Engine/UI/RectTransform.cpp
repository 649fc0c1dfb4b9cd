/*
 * Derives the corner offsets from the stored pivot position and size, and turns corner edits back
 * into those two fields.
 */
#include "Platform/Engine/UI/RectTransform.h"

#include "Platform/Engine/GameObject.h"

namespace Engine {

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 offset)
{
    const Vector2 change = offset - offsetMin();
    // Moving the lower-left corner by 10 with pivot 0.5 takes 10 off the size and shifts the
    // position by 5, which leaves offsetMax unchanged.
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
    // Each setter keeps the other corner's offset, so after both calls the size delta and anchored
    // position are zero.
    SetOffsetMin(Vector2::zero());
    SetOffsetMax(Vector2::zero());
}

RectTransform& RectTransform::Of(GameObject& gameObject)
{
    if (auto* own = gameObject.GetComponent<RectTransform>()) {
        return *own;
    }
    return gameObject.AddComponent<RectTransform>();
}

} // namespace Engine
