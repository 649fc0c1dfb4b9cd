#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/UI/Navigation.h"
#include "Platform/Engine/UI/PointerHandler.h"

#include <functional>

namespace Engine {

class Graphic;

// Base of the UI controls a player can press or focus. A control takes input only when it is
// pressable: enabled, on an object active in the hierarchy, interactable itself, and not under a
// canvas group that turns interaction off.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    const Navigation& navigation() const { return navigation_; }
    void SetNavigation(Navigation navigation) { navigation_ = std::move(navigation); }
    // The graphic that shows the control's state (usually its background image).
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressable() const;

    // Gives this control the focus of the current event system, if there is one.
    void Select();

    // The pointer is over the control / went down on it and has not come up: what a device would
    // show as highlighted and pressed.
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    // A pressable control takes the focus as a touch-down does.
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    bool TakesFrameSteps() const override { return false; }
    // The start of every press: a finger's touch-down focuses the control, unless it takes no
    // part in navigation.
    void SelectOnPress();
    // Runs a press's listeners; one that throws is logged and ends the press, as a tap's would.
    void Notify(const std::function<void()>& listeners);

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
};

} // namespace Engine
