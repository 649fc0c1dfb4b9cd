/*
 * Runs the click listeners behind one IsPressable check; Notify catches what they throw, so Press
 * still answers true.
 */
#include "Platform/Engine/UI/Button.h"

namespace Engine {

bool Button::Press()
{
    if (!IsPressable()) {
        return false;
    }
    SelectOnPress();
    Notify([this] { onClick.Invoke(); });
    return true;
}

void Button::OnPointerClick(PointerEventData&)
{
    if (IsPressable()) {
        Notify([this] { onClick.Invoke(); });
    }
}

} // namespace Engine
