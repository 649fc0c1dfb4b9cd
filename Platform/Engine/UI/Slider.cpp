/*
 * Holds a number within a range: the range, flag and value setters all end in Set, which clamps
 * first, then compares, stores and notifies.
 */
#include "Platform/Engine/UI/Slider.h"

#include "Platform/Engine/Math.h"

namespace Engine {

void Slider::SetMinValue(float value)
{
    minValue_ = value;
    // Setting the current value again pulls it into the new range: at 0.2, a minimum of 0.5 moves
    // it to 0.5.
    Set(value_, true);
}

void Slider::SetMaxValue(float value)
{
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole)
{
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const
{
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Mathf::Lerp(minValue_, maxValue_, fraction)); }

bool Slider::Drag(float value)
{
    if (!IsPressable()) {
        return false;
    }
    SelectOnPress();
    Notify([this, value] { SetValue(value); });
    return true;
}

float Slider::ClampValue(float value) const
{
    const float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify)
{
    const float next = ClampValue(value);
    if (next == value_) {
        return;
    }
    // Stored before the event fires, so a listener reading value() sees the new number, and one
    // that sets the same number again stops at the comparison above.
    value_ = next;
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

} // namespace Engine
