#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine {

// A control that does something when pressed.
class Button final : public Selectable {
public:
    Event<> onClick;

    // A player's press: when the button is pressable, focuses it and calls the click listeners in
    // the order they subscribed, and answers true. Otherwise nothing happens and it answers false.
    bool Press();
    // The pointer's click: the press's effect on a pressable control, without a second focus.
    void OnPointerClick(PointerEventData& data) override;
};

} // namespace Engine
