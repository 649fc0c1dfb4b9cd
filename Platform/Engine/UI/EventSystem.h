#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"

namespace Engine {

class GameObject;

// The scene's UI focus: the one selected object, which a TV remote's OK key presses and its
// arrows move from. Scene data places one; without it nothing can hold the focus.
class EventSystem final : public Component {
public:
    // Empty when nothing is selected or the selected object was destroyed.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Null clears the focus.
    void SetSelectedGameObject(GameObject* selected) { selected_.Reset(selected); }

    // The first event system that is enabled on an active object, or null.
    static EventSystem* current();

protected:
    bool TakesFrameSteps() const override { return false; }

private:
    Ref<GameObject> selected_;
};

} // namespace Engine
