/*
 * Turns the page animation's named events into a sound and a visible Next button.
 */
#include "Project/Scripts/UI/StoryBoard/NextBtnOn.h"

#include "Project/Scripts/Core/AudioManager.h"

void NextBtnOn::PagePopUpSfx()
{
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(pagePopUp.get());
    }
}

void NextBtnOn::NextNtbOn()
{
    if (Engine::GameObject* button = nextBtn.get()) {
        button->SetActive(true);
    }
}

// Names must match exactly, including the odd spelling; false reports an event not handled here.
bool NextBtnOn::OnAnimationEvent(const std::string& function)
{
    if (function == "PagePopUpSfx") {
        PagePopUpSfx();
        return true;
    }
    if (function == "NextNtbOn") {
        NextNtbOn();
        return true;
    }
    return false;
}
