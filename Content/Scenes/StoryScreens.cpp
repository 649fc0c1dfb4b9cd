#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/StoryBoard/Transition.h"
#include "Project/Scripts/UI/UiTutorial.h"

namespace Content::Ui {

void AddStoryAndMapScreens(Engine::Transform& container)
{
    Screen<LevelSelect>("LevelSelect", container);
    Screen<StorySequence>("StorySequence", container);
}

void AddStoryAndMapPanels(Engine::Transform& container)
{
    Screen<Transition>("Transition", container);
    Screen<UiTutorial>("UiTutorial", container);
    Screen<CharacterRelease>("CharacterRelease", container);
}

} // namespace Content::Ui
