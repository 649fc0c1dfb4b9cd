/*
 * Keeps the scroll position and raises the change event from one setter, which code and player
 * drags share.
 */
#include "Platform/Engine/UI/ScrollRect.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine {

void ScrollRect::SetContent(RectTransform* content) { content_.Reset(content); }

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    if (position.x == normalizedPosition_.x && position.y == normalizedPosition_.y) {
        return;
    }
    // Stored before the event, so a listener that reads the position sees the new value.
    normalizedPosition_ = position;
    onValueChanged.Invoke(normalizedPosition_);
}

bool ScrollRect::Drag(Vector2 position)
{
    if (!isActiveAndEnabled()) {
        return false;
    }
    const Vector2 target{horizontal_ ? Mathf::Clamp01(position.x) : normalizedPosition_.x,
                         vertical_ ? Mathf::Clamp01(position.y) : normalizedPosition_.y};
    try {
        SetNormalizedPosition(target);
    } catch (...) {
        // A throwing listener is logged; the new position stays and the drag still answers true.
        Debug::LogException(std::current_exception(), this);
    }
    return true;
}

} // namespace Engine
