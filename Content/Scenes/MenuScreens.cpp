#include "Content/Scenes/UiBuilder.h"

#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/Settings.h"

#include "Platform/Engine/UI/CanvasGroup.h"

namespace Content::Ui {

void AddMenuScreens(Engine::Transform& container)
{
    Engine::GameObject& menu = Inactive("MainMenu", container);
    menu.AddComponent<Engine::CanvasGroup>();
    menu.AddComponent<MainMenu>();
    Screen<CharacterSelect>("CharacterSelect", container);
    Screen<DailyTask>("DailyTask", container);
    Screen<Settings>("Settings", container);
    Screen<Credits>("Credits", container);
    Screen<EndLessLevelSelector>("EndLessLevelSelector", container);
}

void AddMenuPanels(Engine::Transform& container) { Screen<PrivacyPolicy>("PrivacyPolicy", container); }

} // namespace Content::Ui
