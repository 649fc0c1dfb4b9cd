/*
 * Decides whether a control can be pressed and keeps its pointer state and focus in step with the
 * events it gets. Down and Press-like callers go through IsPressable and then SelectOnPress, while
 * listeners run inside Notify.
 */
#include "Platform/Engine/UI/Selectable.h"

#include "Platform/Engine/UI/UI.h"

#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/Log.h"

namespace Engine {

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_.Reset(graphic); }

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::IsPressable() const
{
    return isActiveAndEnabled() && IsInteractable() && UI::BlockerOf(gameObject()) == nullptr;
}

void Selectable::Select()
{
    if (EventSystem* system = EventSystem::current()) {
        system->SetSelectedGameObject(&gameObject());
    }
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsPressable()) {
        return;
    }
    pointerDown_ = true;
    SelectOnPress();
}

// Released without asking IsPressable, so a control that stopped being interactable while held
// does not stay down.
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

void Selectable::SelectOnPress()
{
    // Mode None only keeps a press from taking the focus; a direct call to Select still moves it.
    if (navigation_.mode != Navigation::Mode::None) {
        Select();
    }
}

void Selectable::Notify(const std::function<void()>& listeners)
{
    try {
        listeners();
    } catch (...) {
        Debug::LogException(std::current_exception(), this);
    }
}

} // namespace Engine
