#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

namespace {

using Engine::UI;
using testing::Contains;
using testing::Not;

class MenuScreensContent : public Testing::SaveDataFixture {
protected:
    void Boot()
    {
        Content::RegisterAll();
        LevelManager::OnLevelSceneLoaded.Subscribe([this] { loaded.push_back(Engine::SceneManager::GetActiveScene().name()); });
        Engine::World::Boot("Home");
        for (int i = 0; i < 600 && !DialogSays("No Internet"); ++i) {
            Frame();
        }
        ASSERT_TRUE(DialogSays("No Internet"));
        ASSERT_TRUE(UI::Press("UI/DialogBox/PopUp/Default"));
        Frames(2);
        ASSERT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
    }

    ScreenManager& Screens() const { return *ScreenManager::Instance(); }

    bool DialogSays(const std::string& title) const
    {
        const Engine::GameObject* dialog = UI::Find("UI/DialogBox");
        const Engine::GameObject* text = UI::Find("UI/DialogBox/PopUp/Title");
        return dialog != nullptr && UI::IsVisible(*dialog) && text != nullptr &&
               text->GetComponent<Engine::Text>()->text() == title;
    }

    bool Visible(const std::string& path) const
    {
        const Engine::GameObject* go = UI::Find(path);
        return go != nullptr && UI::IsVisible(*go);
    }

    std::vector<std::string> loaded;
};

TEST_F(MenuScreensContent, RunOnAReturningPlayersHomeScreenLoadsTheUnlockedLevel)
{
    PlayerData::SetPrivacyPoilcy(1);
    PlayerData::SetUnlockedLevel(2);
    Boot();
    EXPECT_FALSE(Visible("UI/Screens/MainMenu/PrimaryButtons/Run")) << "the buttons wait for the set-up";
    Seconds(1.2);
    ASSERT_TRUE(UI::Press("UI/Screens/MainMenu/PrimaryButtons/Run"));

    for (int i = 0; i < 1200 && loaded.empty(); ++i) {
        Frame();
    }
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_THAT(loaded, testing::ElementsAre("Level3"));
}

TEST_F(MenuScreensContent, AFreshSaveAsksForConsentFirstAndAgreeingStartsTheMenuTutorial)
{
    Boot();
    Seconds(1.2);
    EXPECT_TRUE(Visible("UI/Screens/PrivacyPolicy"));
    EXPECT_THAT(Screens().Panels(), Contains(static_cast<BasePanel*>(BasePanel::PrivacyPolicy())));

    ASSERT_TRUE(UI::Press("UI/Screens/PrivacyPolicy/Agree"));
    Frames(2);
    EXPECT_FALSE(Visible("UI/Screens/PrivacyPolicy"));
    EXPECT_EQ(PlayerData::PrivacyPoilcy(), 1);
    EXPECT_FALSE(PlayerData::IsUiTutorialComplete());
    EXPECT_THAT(Screens().Panels(), Contains(static_cast<BasePanel*>(BasePanel::UiTutorial())));
}

TEST_F(MenuScreensContent, TheEndlessButtonShowsTheRushModeDialog)
{
    PlayerData::SetPrivacyPoilcy(1);
    Boot();
    Seconds(1.2);
    ASSERT_TRUE(UI::Press("UI/Screens/MainMenu/PrimaryButtons/Endless"));
    EXPECT_TRUE(DialogSays("RUSH MODE"));
    ASSERT_TRUE(UI::Press("UI/DialogBox/PopUp/Default"));
    EXPECT_FALSE(Visible("UI/DialogBox"));
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
}

} // namespace
