/*
 * Boots the content as a returning player and checks the home scene's interface: where the screens
 * and panels sit, where the bars and the back key lead, and what a second load of "Home" leaves
 * behind. Every test first goes through PastTheConnectionCheck, which ends on the main menu with
 * its set-up done. From there a press or a SetScreen call starts a switch, and Settle steps frames
 * until it is over, so the current screen is read only afterwards.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/DailyTask.h"
#include "Project/Scripts/UI/DialogBox.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/EndlessLevelOver.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/LevelComplete.h"
#include "Project/Scripts/UI/LevelFailed.h"
#include "Project/Scripts/UI/LoadingScreen.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/PauseMenu.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/SaveMe.h"
#include "Project/Scripts/UI/Settings.h"
#include "Project/Scripts/UI/StoryBoard/CharacterRelease.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/StoryBoard/Transition.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

namespace {

using Engine::UI;
using testing::ElementsAre;

class HomeSceneContent : public Testing::SaveDataFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the consent is written into the save, and the
        // consent has to be there before the boot shows the home screen.
        SaveDataFixture::SetUp();
        // A returning player: the consent is given, so the home screen sets up without its panel.
        PlayerData::SetPrivacyPoilcy(1);
        Content::RegisterAll();
        Engine::World::Boot("Home");
    }

    ScreenManager& Screens() const { return *ScreenManager::Instance(); }

    // The headless engine reaches no outside host, so the device reads as offline: the player waves
    // the "No Internet" dialog away once the first probe has failed.
    void PastTheConnectionCheck()
    {
        // Waits at most 600 frames for the failed probe, ten seconds at 60 frames a second. The
        // assertion after the loop turns a timeout into a failure.
        for (int i = 0; i < 600 && !DialogSays("No Internet"); ++i) {
            Frame();
        }
        ASSERT_TRUE(DialogSays("No Internet"));
        ASSERT_TRUE(UI::Press("UI/DialogBox/PopUp/Default"));
        Frames(2);
        ASSERT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
        // The menu's set-up scales its foreground in for a second before the bars take presses.
        Seconds(1.2);
    }

    // True only for a visible dialog whose title matches exactly. A dialog that is absent or
    // hidden gives false, so this can be polled from the first frame, and a title left in a hidden
    // dialog doesn't count.
    bool DialogSays(const std::string& title) const
    {
        const Engine::GameObject* dialog = UI::Find("UI/DialogBox");
        const Engine::GameObject* text = UI::Find("UI/DialogBox/PopUp/Title");
        return dialog != nullptr && UI::IsVisible(*dialog) && text != nullptr &&
               text->GetComponent<Engine::Text>()->text() == title;
    }

    // Returns at once when no switch is running, so it belongs after the step that starts one. It
    // gives up silently after 600 frames and leaves the verdict to the caller's check of the
    // current screen.
    void Settle()
    {
        for (int i = 0; i < 600 && Screens().IsSwitching(); ++i) {
            Frame();
        }
    }

    static std::string PathOf(const Engine::Component* component)
    {
        return component != nullptr ? UI::PathOf(component->gameObject()) : "<none>";
    }
};

TEST_F(HomeSceneContent, EveryScreenAndPanelOfTheRegistriesSitsUnderTheUiCanvasAndTheStartUpEntersTheMainMenu)
{
    // Has to be checked before the helper below, which dismisses the dialog that holds the
    // spinner.
    EXPECT_TRUE(UI::IsVisible(*UI::Find("UI/DialogBox/LoadingIcon"))) << "the spinner shows during the check";
    PastTheConnectionCheck();

    EXPECT_EQ(PathOf(BaseScreen::MainMenu()), "UI/Screens/MainMenu");
    EXPECT_EQ(PathOf(BaseScreen::Gameplay()), "UI/Screens/Gameplay");
    EXPECT_EQ(PathOf(BaseScreen::LevelSelect()), "UI/Screens/LevelSelect");
    EXPECT_EQ(PathOf(BaseScreen::CharacterSelect()), "UI/Screens/CharacterSelect");
    EXPECT_EQ(PathOf(BaseScreen::LevelComplete()), "UI/Screens/LevelComplete");
    EXPECT_EQ(PathOf(BaseScreen::StorySequence()), "UI/Screens/StorySequence");
    EXPECT_EQ(PathOf(BaseScreen::LevelFailed()), "UI/Screens/LevelFailed");
    EXPECT_EQ(PathOf(BaseScreen::PauseMenu()), "UI/Screens/PauseMenu");
    EXPECT_EQ(PathOf(BaseScreen::SaveMe()), "UI/Screens/SaveMe");
    EXPECT_EQ(PathOf(BaseScreen::DailyTask()), "UI/Screens/DailyTask");
    EXPECT_EQ(PathOf(BaseScreen::Settings()), "UI/Screens/Settings");
    EXPECT_EQ(PathOf(BaseScreen::Credits()), "UI/Screens/Credits");
    EXPECT_EQ(PathOf(BaseScreen::EndlessLevelOver()), "UI/Screens/EndlessLevelOver");
    EXPECT_EQ(PathOf(BaseScreen::EndLessLevelSelector()), "UI/Screens/EndLessLevelSelector");
    EXPECT_EQ(PathOf(BasePanel::Header()), "UI/Screens/Header");
    EXPECT_EQ(PathOf(BasePanel::Footer()), "UI/Screens/Footer");
    EXPECT_EQ(PathOf(BasePanel::Transition()), "UI/Screens/Transition");
    EXPECT_EQ(PathOf(BasePanel::PrivacyPolicy()), "UI/Screens/PrivacyPolicy");
    EXPECT_EQ(PathOf(BasePanel::UiTutorial()), "UI/Screens/UiTutorial");
    EXPECT_EQ(PathOf(BasePanel::CharacterRelease()), "UI/Screens/CharacterRelease");
    EXPECT_EQ(PathOf(Screens().LoadingScreen()), "UI/LoadingScreen");

    // An exact match: the header comes first, the footer second, and no other panel is open on the
    // main menu.
    EXPECT_THAT(Screens().Panels(), ElementsAre(BasePanel::Header(), BasePanel::Footer()));
    EXPECT_FALSE(UI::IsVisible(*UI::Find("UI/Screens/Gameplay")));
    EXPECT_FALSE(UI::IsVisible(*UI::Find("UI/DialogBox")));
    EXPECT_TRUE(UI::IsVisible(*UI::Find("UI/FillerImage")));
}

TEST_F(HomeSceneContent, TheBarsButtonsLeadToTheirScreens)
{
    PastTheConnectionCheck();
    // The screens are fetched by function, so each is looked up after its press, and the differing
    // screen types all convert to BaseScreen*. The order matters too: each press starts from the
    // screen the one before it opened, and Home comes last so that it has to lead back from
    // Settings.
    const std::pair<const char*, std::function<BaseScreen*()>> presses[] = {
        {"UI/Screens/Footer/Bar/Map", [] { return BaseScreen::LevelSelect(); }},
        {"UI/Screens/Footer/Bar/Characters", [] { return BaseScreen::CharacterSelect(); }},
        {"UI/Screens/Footer/Bar/EndLess", [] { return BaseScreen::EndLessLevelSelector(); }},
        {"UI/Screens/Footer/Bar/Task", [] { return BaseScreen::DailyTask(); }},
        {"UI/Screens/Header/SettingsButton", [] { return BaseScreen::Settings(); }},
        {"UI/Screens/Footer/Bar/Home", [] { return BaseScreen::MainMenu(); }},
    };
    for (const auto& [path, screen] : presses) {
        ASSERT_TRUE(UI::Press(path)) << path;
        Settle();
        EXPECT_EQ(Screens().CurrentScreen(), screen()) << path;
    }
}

TEST_F(HomeSceneContent, TheBackKeyPausesTheHudAndResumesFromThePauseMenu)
{
    PastTheConnectionCheck();
    // The HUD is set directly, so the back key is tested without loading a level.
    Screens().SetScreen(BaseScreen::Gameplay());
    Settle();

    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    // A frame has to run for the tap to be handled. Settle alone might find no switch in progress
    // and return without stepping.
    Frame();
    Settle();
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::PauseMenu());

    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    Frame();
    Settle();
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::Gameplay());
}

TEST_F(HomeSceneContent, NoControlOfTheHomeScreenOrItsBarsWipesTheSaveData)
{
    // A marker written before the presses and read back after the last one, to show that the save
    // survived them all.
    PlayerData::SetCompletedLevel(3);
    PastTheConnectionCheck();
    // The list is built once, from what can be pressed on the main menu. The result of each press
    // is ignored, because an earlier press may have changed what a later button accepts.
    for (Engine::Button* button : UI::PressableButtons(*UI::Find("UI"))) {
        UI::Press(*button);
        Settle();
        // Goes back to the main menu after each press, so every button is tried from the same
        // screen.
        Screens().SetScreen(BaseScreen::MainMenu());
        Settle();
    }
    EXPECT_EQ(PlayerData::CompletedLevel(), 3);
}

TEST_F(HomeSceneContent, LoadingHomeAgainKeepsOneCanvasWithOneOfEachScreen)
{
    PastTheConnectionCheck();
    ScreenManager* first = ScreenManager::Instance();
    Engine::SceneManager::LoadScene("Home");
    Frames(3);

    // The same pointer together with a count of one shows that the first canvas stayed and that
    // the reload added no second one.
    EXPECT_EQ(ScreenManager::Instance(), first);
    EXPECT_EQ(Engine::World::FindObjectsOfType<ScreenManager>(true).size(), 1u);
    EXPECT_EQ(Engine::World::FindObjectsOfType<MainMenu>(true).size(), 1u);
    EXPECT_EQ(Engine::World::FindObjectsOfType<Footer>(true).size(), 1u);
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
}

} // namespace
