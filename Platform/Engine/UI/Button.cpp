/*
 * Gates a press, then moves the focus before the click listeners run.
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

} // namespace Engine
