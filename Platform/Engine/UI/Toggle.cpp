/*
 * Flips an on/off state from code, a simulated press or a pointer click, telling listeners only
 * after the new state is stored.
 */
#include "Platform/Engine/UI/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool on)
{
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    onValueChanged.Invoke(isOn_);
}

bool Toggle::Press()
{
    if (!IsPressable()) {
        return false;
    }
    SelectOnPress();
    Notify([this] { SetIsOn(!isOn_); });
    return true;
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsPressable()) {
        Notify([this] { SetIsOn(!isOn_); });
    }
}

} // namespace Engine
