/*
 * Hides the transition overlay when the page animation sends the matching event; other event names
 * are reported as not handled.
 */
#include "Project/Scripts/UI/StoryBoard/TurnOffObject.h"

void TurnOffObject::TurnOfTransition()
{
    if (Engine::GameObject* overlay = animTransition.get()) {
        overlay->SetActive(false);
    }
}

bool TurnOffObject::OnAnimationEvent(const std::string& function)
{
    if (function != "TurnOfTransition") {
        return false;
    }
    TurnOfTransition();
    return true;
}
