/*
 * Delivers pointer events to one object's handlers and records the gesture in the shared event
 * data. Each public method pairs its own bookkeeping with Send, which does the filtering, calling
 * and logging. Enter, Exit, Down and Up update the data before the handlers run, while Click
 * counts afterwards.
 */
#include "Platform/Engine/UI/PointerEvents.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/PointerEventData.h"
#include "Platform/Engine/UI/PointerHandler.h"

#include <exception>

namespace Engine {

namespace {

template <typename Step>
bool Send(GameObject& target, PointerEventData& data, Step step)
{
    if (!target.activeInHierarchy()) {
        return false;
    }
    bool taken = false;
    // A handler may add or remove components: the list is taken first.
    for (PointerHandler* handler : target.GetComponents<PointerHandler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component == nullptr || !component->isActiveAndEnabled()) {
            continue;
        }
        // Set before the call, so a handler that throws still counts as having taken the event.
        taken = true;
        try {
            (handler->*step)(data);
        } catch (...) {
            Debug::LogException(std::current_exception(), component);
        }
    }
    return taken;
}

} // namespace

bool PointerEvents::Enter(GameObject& target, PointerEventData& data)
{
    data.pointerEnter.Reset(&target);
    return Send(target, data, &PointerHandler::OnPointerEnter);
}

bool PointerEvents::Exit(GameObject& target, PointerEventData& data)
{
    // Cleared only while it still names this object: if the pointer enters B before it exits A, B
    // stays recorded.
    if (data.pointerEnter.get() == &target) {
        data.pointerEnter.Reset(nullptr);
    }
    return Send(target, data, &PointerHandler::OnPointerExit);
}

bool PointerEvents::Down(GameObject& target, PointerEventData& data)
{
    data.pointerPress.Reset(&target);
    return Send(target, data, &PointerHandler::OnPointerDown);
}

bool PointerEvents::Up(GameObject& target, PointerEventData& data)
{
    if (data.pointerPress.get() == &target) {
        data.pointerPress.Reset(nullptr);
    }
    return Send(target, data, &PointerHandler::OnPointerUp);
}

bool PointerEvents::Click(GameObject& target, PointerEventData& data)
{
    const bool taken = Send(target, data, &PointerHandler::OnPointerClick);
    // Counted once per click however many handlers took it; during the first click the handlers
    // still read 0.
    data.clickCount += taken ? 1 : 0;
    return taken;
}

} // namespace Engine
