#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"

#include "Project/Scripts/Core/ScreenManager.h"

void CharacterRelease::OnHide()
{
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->HidePanel(this);
    }
}
