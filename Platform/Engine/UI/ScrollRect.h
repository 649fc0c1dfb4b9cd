#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"

namespace Engine {

class RectTransform;

// A scroll view: how far its content is scrolled, as a fraction per axis (0 left/bottom, 1
// right/top). The position is kept as set by code, also outside 0..1 (overscroll), so callers that
// scroll by steps clamp it themselves; a player's drag stays within 0..1 and moves only the axes the
// view scrolls on, and only while the view is enabled on an active object.
class ScrollRect final : public Component {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Called with the new position whenever it changes.
    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }

    // Starts at the top left.
    Vector2 normalizedPosition() const { return normalizedPosition_; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition_.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition_.y}); }
    float verticalNormalizedPosition() const { return normalizedPosition_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition_.x, y}); }

    // A player's drag toward `position`: answers false, changing nothing, when the view is not
    // enabled on an active object.
    bool Drag(Vector2 position);

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    Vector2 normalizedPosition_{0.0f, 1.0f};
};

} // namespace Engine
