#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

// An on/off switch.
class Toggle final : public Selectable {
public:
    // Called with the new state whenever it changes.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Notifies only when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    // A player's press: when the toggle is pressable, focuses it and flips it, and answers true.
    // Otherwise nothing happens and it answers false.
    bool Press();
    // The pointer's click: the press's effect on a pressable control, without a second focus.
    void OnPointerClick(PointerEventData& data) override;

private:
    bool isOn_ = false;
};

} // namespace Engine
