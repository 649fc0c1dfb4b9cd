/*
 * Walks the menus by pressing UI objects at their paths and checks which screens, panels and
 * labels follow, and which scene gets loaded. A test first writes its save values, then calls
 * Boot, which dismisses the offline dialog and ends on the main menu, and then waits for the
 * menu's set-up before pressing anything. Scene loads are recorded in a list by an event handler,
 * so an empty list also proves that no level was started.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/ScriptableObjects/Level.h"
#include "Project/Scripts/UI/Credits.h"
#include "Project/Scripts/UI/EndLessLevelSelector.h"
#include "Project/Scripts/UI/EndlessItem.h"
#include "Project/Scripts/UI/Footer.h"
#include "Project/Scripts/UI/Header.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/Settings.h"
#include "Project/Scripts/UI/PrivacyPolicy.h"
#include "Project/Scripts/UI/UiTutorial.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

namespace {

using Engine::UI;
using testing::Contains;
using testing::Not;

// Booting is left to the tests instead of a SetUp override, because consent, unlocked level, high
// score and version have to be in place before the home scene starts.
class MenuScreensContent : public Testing::SaveDataFixture {
protected:
    void Boot()
    {
        Content::RegisterAll();
        // Subscribed ahead of the boot so that no load is missed. The handler notes the name of
        // the scene that is active when the event fires.
        LevelManager::OnLevelSceneLoaded.Subscribe(
            [this] { loaded.push_back(Engine::SceneManager::GetActiveScene().name()); });
        Engine::World::Boot("Home");
        // Waits up to 600 frames for the dialog; the checks that follow are fatal, but they end
        // just this helper, not the test that called it.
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

    // Gives up quietly after 600 frames, so callers confirm the new screen or its contents
    // themselves.
    void Settle()
    {
        for (int i = 0; i < 600 && Screens().IsSwitching(); ++i) {
            Frame();
        }
    }

    // The path must lead to an existing object with a Text, as neither lookup is checked.
    std::string TextAt(const std::string& path) const { return UI::Find(path)->GetComponent<Engine::Text>()->text(); }

    std::vector<std::string> loaded;
};

TEST_F(MenuScreensContent, RunOnAReturningPlayersHomeScreenLoadsTheUnlockedLevel)
{
    PlayerData::SetPrivacyPoilcy(1);
    // The index counts from zero: unlocked level 2 becomes the current level 2, whose scene is
    // "Level3".
    PlayerData::SetUnlockedLevel(2);
    Boot();
    EXPECT_FALSE(Visible("UI/Screens/MainMenu/PrimaryButtons/Run")) << "the buttons wait for the set-up";
    // The buttons are hidden right after the boot and usable after this wait, which is why the
    // other tests pause as long before their first press or check.
    Seconds(1.2);
    Engine::GameObject* image = UI::Find("UI/Screens/MainMenu/CharacterImage");
    EXPECT_EQ(Engine::RectTransform::Of(*image).sizeDelta(), Engine::Vector2(350.0f, 560.0f))
        << "sized for Toran from the first entry on";
    ASSERT_TRUE(UI::Press("UI/Screens/MainMenu/PrimaryButtons/Run"));

    // Loading takes many frames; the loop stops at the first recorded scene or after 1200 frames.
    for (int i = 0; i < 1200 && loaded.empty(); ++i) {
        Frame();
    }
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_THAT(loaded, testing::ElementsAre("Level3"));
}

TEST_F(MenuScreensContent, AFreshSaveAsksForConsentFirstAndAgreeingStartsTheMenuTutorial)
{
    // No consent is written beforehand, unlike in the other tests, so the privacy panel comes up
    // first.
    Boot();
    Seconds(1.2);
    EXPECT_TRUE(Visible("UI/Screens/PrivacyPolicy"));
    // The cast gives the matcher the base pointer type, so that it compares panels by identity.
    EXPECT_THAT(Screens().Panels(), Contains(static_cast<BasePanel*>(BasePanel::PrivacyPolicy())));

    ASSERT_TRUE(UI::Press("UI/Screens/PrivacyPolicy/Agree"));
    Frames(2);
    EXPECT_FALSE(Visible("UI/Screens/PrivacyPolicy"));
    EXPECT_EQ(PlayerData::PrivacyPoilcy(), 1);
    EXPECT_FALSE(PlayerData::IsUiTutorialComplete());
    EXPECT_THAT(Screens().Panels(), Contains(static_cast<BasePanel*>(BasePanel::UiTutorial())));
    // During the menu tutorial the header and footer are not among the open panels, which leaves
    // the highlight as the way on.
    EXPECT_THAT(Screens().Panels(), Not(Contains(static_cast<BasePanel*>(BasePanel::Header()))));
    EXPECT_THAT(Screens().Panels(), Not(Contains(static_cast<BasePanel*>(BasePanel::Footer()))));
    EXPECT_TRUE(Visible("UI/Screens/UiTutorial/RunLocation")) << "the Run highlight";
    EXPECT_FALSE(Visible("UI/Screens/MainMenu/PrimaryButtons/Run"));

    // The highlight takes the place of the Run button, which is still hidden at this point.
    ASSERT_TRUE(UI::Press("UI/Screens/UiTutorial/RunLocation"));
    for (int i = 0; i < 60 && Screens().IsSwitching(); ++i) {
        Frame();
    }
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::StorySequence()) << "the first run is the intro comic";
    EXPECT_TRUE(loaded.empty());
}

TEST_F(MenuScreensContent, TheEndlessButtonShowsTheRushModeDialog)
{
    PlayerData::SetPrivacyPoilcy(1);
    Boot();
    Seconds(1.2);
    ASSERT_TRUE(UI::Press("UI/Screens/MainMenu/PrimaryButtons/Endless"));
    EXPECT_TRUE(DialogSays("RUSH MODE"));
    ASSERT_TRUE(UI::Press("UI/DialogBox/PopUp/Default"));
    // No frame is stepped between the press and this check: the dialog closes within the press,
    // just as it opened within the one before.
    EXPECT_FALSE(Visible("UI/DialogBox"));
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
}

TEST_F(MenuScreensContent, EachWorldItemStartsItsOwnWorldFromTheEndlessTab)
{
    PlayerData::SetPrivacyPoilcy(1);
    // Saved before the boot, so that the selector's label can be compared with a known record.
    PlayerData::SetVillageHighScore(250);
    Boot();
    Seconds(1.2);
    ASSERT_TRUE(UI::Press("UI/Screens/Footer/Bar/EndLess"));
    Settle();
    ASSERT_EQ(Screens().CurrentScreen(), BaseScreen::EndLessLevelSelector());

    const LevelManager& levels = *LevelManager::Instance();
    for (const char* world : {"Village", "Forest", "Mountain", "Underground", "Palace"}) {
        const std::string item = std::string("UI/Screens/EndLessLevelSelector/") + world;
        ASSERT_TRUE(Visible(item + "/Play")) << world;
        const auto* entry = UI::Find(item)->GetComponent<EndlessItem>();
        // Guards the indexing below. The cast turns a negative index into a huge number, so it
        // fails this check as well.
        ASSERT_LT(static_cast<std::size_t>(entry->mapNum), levels.endless.size()) << world;
        // Ties the item to its world: the item's object name must equal the scene name of the
        // level its index selects.
        EXPECT_EQ(levels.endless[static_cast<std::size_t>(entry->mapNum)]->sceneName, world);
        EXPECT_EQ(TextAt(item + "/Play/Text"), " PLAY ") << world;
    }
    EXPECT_EQ(TextAt("UI/Screens/EndLessLevelSelector/Village/HighScore"), "BEST: 250");
    // Palace has no saved record, so its 0 shows that the 250 went to the village alone.
    EXPECT_EQ(TextAt("UI/Screens/EndLessLevelSelector/Palace/HighScore"), "BEST: 0");

    ASSERT_TRUE(UI::Press("UI/Screens/EndLessLevelSelector/Village/Play"));
    for (int i = 0; i < 1200 && loaded.empty(); ++i) {
        Frame();
    }
    // The village is entry 0 of the endless list, and the press must store that index as well as
    // load the scene.
    EXPECT_EQ(PlayerData::CurrentEndLessLevel(), 0);
    EXPECT_THAT(loaded, testing::ElementsAre("Village"));
}

TEST_F(MenuScreensContent, SettingsSwitchesShowTheirValueTheVersionAndLeadToTheScrollingCredits)
{
    PlayerData::SetPrivacyPoilcy(1);
    Engine::Application::SetVersion("1.4.2");
    Boot();
    Seconds(1.2);
    ASSERT_TRUE(UI::Press("UI/Screens/Header/SettingsButton"));
    Settle();
    EXPECT_EQ(TextAt("UI/Screens/Settings/Version"), "1.4.2");
    // The save starts with music on. One press must flip the saved value and swap the two state
    // objects, so both are checked.
    EXPECT_TRUE(Visible("UI/Screens/Settings/Music/On"));
    ASSERT_TRUE(UI::Press("UI/Screens/Settings/Music"));
    EXPECT_FALSE(PlayerData::EnableMusic());
    EXPECT_TRUE(Visible("UI/Screens/Settings/Music/Off"));
    EXPECT_FALSE(Visible("UI/Screens/Settings/Music/On"));

    ASSERT_TRUE(UI::Press("UI/Screens/Settings/Credits"));
    Settle();
    ASSERT_EQ(Screens().CurrentScreen(), BaseScreen::Credits());
    const auto* scroll = UI::Find("UI/Screens/Credits/ScrollView")->GetComponent<Engine::ScrollRect>();
    // Position 1 is the top of the list and 0 its end, so the credits begin at the top and have
    // scrolled through by themselves after 7 seconds.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Seconds(7.0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

} // namespace
