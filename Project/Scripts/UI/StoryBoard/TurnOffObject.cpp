#include "Project/Scripts/UI/StoryBoard/TurnOffObject.h"

void TurnOffObject::TurnOfTransition()
{
    if (Engine::GameObject* overlay = animTransition.get()) {
        overlay->SetActive(false);
    }
}
