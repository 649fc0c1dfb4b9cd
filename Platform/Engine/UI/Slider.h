#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

// A value between a minimum and a maximum, shown as a bar (a loading bar, a meter) or dragged by
// a handle. The value is always held within the range, and to whole numbers when asked.
class Slider final : public Selectable {
public:
    // Called with the new value whenever it changes.
    Event<float> onValueChanged;

    // Changing the range or the whole-number flag brings the value into it (notifying on a change).
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamped to the range and, with whole numbers, rounded (halves to even); notifies only when
    // the stored value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // A player's drag to `value`: when the slider is pressable, focuses it, sets the value, and
    // answers true. Otherwise nothing happens and it answers false.
    bool Drag(float value);

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace Engine
