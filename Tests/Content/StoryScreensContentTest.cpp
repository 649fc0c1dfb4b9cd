/*
 * Drives the story comics, the menu tutorial and the level map through the real "Home" screens,
 * pressing buttons by path as a player would. A test first writes the saved progress it needs,
 * then boots, which also dismisses the connection dialog and ends on the main menu, and then steps
 * frames until a screen, page or scene appears. Screens come and go over several frames, so most
 * steps wait with a frame limit and assert the result. The checks follow both sides of the flow:
 * what is visible, and what PlayerData holds afterwards.
 */
#include "Content/Content.h"

#include "Project/Support/SaveDataFixture.h"

#include "Project/Scripts/Core/BasePanel.h"
#include "Project/Scripts/Core/BaseScreen.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/PlayerData.h"
#include "Project/Scripts/Core/ScreenManager.h"
#include "Project/Scripts/UI/Gameplay.h"
#include "Project/Scripts/UI/Level Selection/LevelSelect.h"
#include "Project/Scripts/UI/MainMenu.h"
#include "Project/Scripts/UI/StoryBoard/StorySequence.h"
#include "Project/Scripts/UI/StoryBoard/Transition.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UI.h"
#include "Platform/Engine/World.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using Engine::UI;
using Engine::AddressableAssets::AssetCatalog;

class StoryScreensContent : public Testing::SaveDataFixture {
protected:
    // Registers the content without booting, so a test can still write PlayerData before "Home"
    // starts and reads it.
    void SetUp() override
    {
        SaveDataFixture::SetUp();
        Content::RegisterAll();
    }

    void Boot()
    {
        Engine::World::Boot("Home");
        PastTheConnectionCheck();
    }

    ScreenManager& Screens() const { return *ScreenManager::Instance(); }

    // The headless device reads as offline: the player waves the "No Internet" dialog away.
    void PastTheConnectionCheck()
    {
        // The dialog takes a while to come, so this waits up to 600 frames, ten seconds. If it
        // never comes, the press below fails the test.
        for (int i = 0; i < 600 && !DialogSays("No Internet"); ++i) {
            Frame();
        }
        ASSERT_TRUE(UI::Press("UI/DialogBox/PopUp/Default"));
        Frames(2);
        ASSERT_EQ(Screens().CurrentScreen(), BaseScreen::MainMenu());
    }

    // Visibility is checked along with the title, because a hidden dialog may still carry the text
    // of its last use.
    bool DialogSays(const std::string& title) const
    {
        const Engine::GameObject* dialog = UI::Find("UI/DialogBox");
        const Engine::GameObject* text = UI::Find("UI/DialogBox/PopUp/Title");
        return dialog != nullptr && UI::IsVisible(*dialog) && text != nullptr &&
               text->GetComponent<Engine::Text>()->text() == title;
    }

    // The story is chosen before SetScreen, since showing the screen is what starts the comic.
    void StartStory(StorySequence::Story story)
    {
        Boot();
        BaseScreen::StorySequence()->story = story;
        Screens().SetScreen(BaseScreen::StorySequence());
    }

    bool Visible(const std::string& path) const
    {
        const Engine::GameObject* go = UI::Find(path);
        return go != nullptr && UI::IsVisible(*go);
    }

    // Presses like a finger that waits for the button to come up (a page plays in first).
    bool PressWhenShown(const std::string& path, int maxFrames = 300)
    {
        // The press is tried before a frame is stepped, so a button that is ready is pressed at
        // once. The first accepted press ends the loop, so the button is not pressed twice.
        for (int i = 0; i < maxFrames; ++i) {
            if (UI::Press(path)) {
                return true;
            }
            Frame();
        }
        return false;
    }

    // The condition is tested before each frame and not again once it has held. Callers rely on
    // this when they pass UI::Press as the condition: the press is repeated until it is accepted,
    // then stops. The default limit is 20 seconds; false means it ran out.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1200)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            Frame();
        }
        return false;
    }
};

TEST_F(StoryScreensContent, EveryComicIsATemplateInTheCatalogueAndTheStoryScreenPointsAtIt)
{
    Boot();
    const StorySequence& story = *BaseScreen::StorySequence();
    // The references are listed by address, so the loop reads the ones the story screen itself
    // holds.
    for (const auto* reference : {&story.introStoryBoard, &story.kidNapPip, &story.pipRelease, &story.kokoRelease,
                                  &story.grubRelease, &story.zepZapRelease, &story.orielRelease, &story.finalFight}) {
        SCOPED_TRACE(reference->RuntimeKey());
        EXPECT_EQ(AssetCatalog::KindOf(reference->RuntimeKey()), AssetCatalog::EntryKind::Template);
    }
    EXPECT_EQ(story.transition.get(), BasePanel::Transition());
}

TEST_F(StoryScreensContent, KidnapComicShowsTheTransitionFirstItsPagesAfterThreeSecondsAndNextGoesHomeToTheMainMenu)
{
    StartStory(StorySequence::Story::PipKidNap);
    Frames(2);
    EXPECT_TRUE(Visible("UI/Screens/Transition"));
    // With the two frames above this is about 2.93 s after the story started, just short of the
    // three-second wait.
    Seconds(2.9);
    EXPECT_EQ(UI::Find("UI/Screens/StorySequence/KidnapComic"), nullptr) << "the pages wait 3 s";

    // Thirty frames allow half a second, so the page must come at about three seconds and not
    // merely at some later time.
    ASSERT_TRUE(StepUntil([&] { return Visible("UI/Screens/StorySequence/KidnapComic/Page1"); }, 30));
    // One child means that a single comic was created under the story screen.
    EXPECT_EQ(BaseScreen::StorySequence()->transform().childCount(), 1);
    EXPECT_FALSE(Visible("UI/Screens/StorySequence/KidnapComic/Page2"));
    const auto& plays = Engine::AudioPlayLog::Entries();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().clip, "StoryBoardMusic2");
    Seconds(0.6);
    EXPECT_FALSE(Visible("UI/Screens/Transition")) << "the first page takes the overlay away";

    Engine::LogCapture log;
    ASSERT_TRUE(UI::Press("UI/Screens/StorySequence/KidnapComic/Next"));
    // A second press with no frame in between, as from a double tap. Its result is ignored,
    // because what matters is that the flow still ends on the main menu.
    UI::Press("UI/Screens/StorySequence/KidnapComic/Next");
    // The main menu can be the current screen while the switch is still under way, so the wait
    // also covers IsSwitching before the clean-up is checked.
    ASSERT_TRUE(
        StepUntil([&] { return Screens().CurrentScreen() == BaseScreen::MainMenu() && !Screens().IsSwitching(); }));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(BaseScreen::StorySequence()->transform().childCount(), 0) << "the comic went with the story";
    // The comic's template must be released along with its instance, or it would stay held after
    // the story.
    EXPECT_EQ(AssetCatalog::HeldCount("KidnapComic"), 0);
}

TEST_F(StoryScreensContent, KidnapSkipGoesHomeAsWell)
{
    StartStory(StorySequence::Story::PipKidNap);
    // Past the three seconds for which the pages are held back.
    Seconds(3.2);
    ASSERT_TRUE(PressWhenShown("UI/Screens/StorySequence/KidnapComic/Skip"));
    ASSERT_TRUE(StepUntil([&] { return Screens().CurrentScreen() == BaseScreen::MainMenu(); }));
}

TEST_F(StoryScreensContent, IntroComicPagesThroughItsFourPagesAndThenLoadsTheFirstLevel)
{
    StartStory(StorySequence::Story::Intro);
    // Ten frames are enough here: the intro's first page does not wait three seconds as the kidnap
    // comic's does.
    ASSERT_TRUE(StepUntil([&] { return Visible("UI/Screens/StorySequence/IntroComic/Page1"); }, 10));
    EXPECT_EQ(Engine::AudioPlayLog::Entries().back().clip, "StoryBoardMusic1");

    // Three presses lead from page 1 to page 4. After each, the new page is visible, the one
    // before is hidden, and another press is refused while the page plays in.
    for (int page = 2; page <= 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(PressWhenShown("UI/Screens/StorySequence/IntroComic/Next"));
        EXPECT_TRUE(Visible("UI/Screens/StorySequence/IntroComic/Page" + std::to_string(page)));
        EXPECT_FALSE(Visible("UI/Screens/StorySequence/IntroComic/Page" + std::to_string(page - 1)));
        EXPECT_FALSE(UI::Press("UI/Screens/StorySequence/IntroComic/Next")) << "Next waits for the page to play in";
    }
    // Cleared so that the sound found below was played while the last page came in and not by an
    // earlier page.
    Engine::AudioPlayLog::Clear();
    Seconds(1.1);
    EXPECT_THAT(Engine::AudioPlayLog::Clips(), testing::Contains("PagePopUp"));

    // Hides the fixture's log of the same name, so the line looked for below is read from this
    // capture.
    Engine::LogCapture log;
    // On the fourth page there is nothing left to turn to, so this press starts the run. The log
    // line comes within the press, the comic is gone one frame later, the gameplay screen stands
    // two frames after that, and the scene follows when it has loaded.
    ASSERT_TRUE(PressWhenShown("UI/Screens/StorySequence/IntroComic/Next"));
    EXPECT_TRUE(log.Contains("Loading Game : "));
    Frame();
    EXPECT_EQ(UI::Find("UI/Screens/StorySequence/IntroComic"), nullptr) << "the run's clean-up ends the story";
    Frames(2);
    EXPECT_EQ(Screens().CurrentScreen(), BaseScreen::Gameplay());
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().name() == "Level1"; }));
    EXPECT_EQ(AssetCatalog::HeldCount("IntroComic"), 0);
}

// A new player: consent, the Run highlight with the bars away, then the highlighted Run button starts
// the intro comic, whose pages lead into the first-level tutorial.
TEST_F(StoryScreensContent, FirstLaunchGoesFromTheConsentThroughTheRunHighlightAndTheIntroComicIntoTheTutorialLevel)
{
    // No progress is written before the boot, which makes this a new player's session.
    Boot();
    EXPECT_FALSE(Visible("UI/Screens/UiTutorial")) << "no overlay before the consent";
    // The press itself is the condition: it is repeated each frame until the button accepts it.
    ASSERT_TRUE(StepUntil([] { return UI::Press("UI/Screens/PrivacyPolicy/Agree"); }, 300));
    ASSERT_TRUE(StepUntil([&] { return Visible("UI/Screens/UiTutorial/RunLocation"); }, 300));
    EXPECT_FALSE(Visible("UI/Screens/Header"));
    EXPECT_FALSE(Visible("UI/Screens/Footer"));
    EXPECT_FALSE(Visible("UI/Screens/MainMenu/PrimaryButtons"));

    ASSERT_TRUE(StepUntil([] { return UI::Press("UI/Screens/UiTutorial/RunLocation"); }, 300));
    ASSERT_TRUE(StepUntil([&] { return Visible("UI/Screens/StorySequence/IntroComic/Page1"); }, 60));
    EXPECT_FALSE(Visible("UI/Screens/UiTutorial"));
    // Skip leaves the intro by the same way as the last page's Next, into "Level1".
    ASSERT_TRUE(PressWhenShown("UI/Screens/StorySequence/IntroComic/Skip"));
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().name() == "Level1"; }));
}

// After the kidnap comic the menu tutorial waits on its map step; a returning player follows the
// highlighted map button and the level-1 marker into the first story level after the tutorial.
TEST_F(StoryScreensContent, TheMenuTutorialLeadsFromTheMapTabThroughTheLevelOneMarkerIntoLevelOne)
{
    // These values describe a player who has agreed to the policy and finished the tutorial level,
    // with the menu tutorial open at step 1. They must be saved before Boot, because the main menu
    // picks its highlight from them.
    PlayerData::SetPrivacyPoilcy(1);
    PlayerData::SetIsTutorialComplete(true);
    PlayerData::SetIsUiTutorialComplete(false);
    PlayerData::SetUiTotorialState(1);
    PlayerData::SetUnlockedLevel(1);
    PlayerData::SetCurrentLevel(1);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Visible("UI/Screens/UiTutorial/MapLocation"); }, 300));
    EXPECT_EQ(UI::Find("UI/Screens/UiTutorial/Instruction/DialogText")->GetComponent<Engine::Text>()->text(),
              " Click on Map ");
    EXPECT_FALSE(UI::Press("UI/Screens/Footer/Bar/Home")) << "the bars wait for the highlighted button";

    ASSERT_TRUE(UI::Press("UI/Screens/UiTutorial/MapLocation"));
    ASSERT_TRUE(StepUntil([&] { return Screens().CurrentScreen() == BaseScreen::LevelSelect(); }));
    // The saved step moves with the player: 1 on the main menu, 2 once the map is open, 3 after
    // the marker is pressed.
    EXPECT_EQ(PlayerData::UiTotorialState(), 2);
    EXPECT_TRUE(Visible("UI/Screens/UiTutorial/Level1Holder/Level1Location"));
    // The highlighted marker has to lie exactly over the map's own button, so that the player sees
    // it in the right place.
    EXPECT_EQ(UI::Find("UI/Screens/UiTutorial/Level1Holder/Level1Location")->transform().position(),
              UI::Find("UI/Screens/LevelSelect/Levels/Level1")->transform().position());

    ASSERT_TRUE(UI::Press("UI/Screens/UiTutorial/Level1Holder/Level1Location"));
    EXPECT_TRUE(PlayerData::IsUiTutorialComplete());
    EXPECT_EQ(PlayerData::UiTotorialState(), 3);
    // The map numbers its buttons without the tutorial, so its Level1 is index 1 in the level
    // list, and that is the scene "Level2".
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().name() == "Level2"; }));
}

// A session killed or quit in the middle of the first-run flow leaves the step it had reached;
// the next session's main menu offers a way on from each of them.
TEST_F(StoryScreensContent, EveryMenuTutorialStepASessionCanLeaveLeadsOnFromTheMainMenu)
{
    // One interrupted session: the first three fields are what it left in the save, the others
    // what the next session must show, store and log. The highlight is the name of the object
    // below UiTutorial.
    struct Case {
        int step;
        bool tutorialLevelDone;
        int currentLevel;
        const char* highlight;
        int resumedStep;
        const char* warning;
    };
    const Case cases[] = {
        // Killed during the tutorial level's ability lesson.
        {3, false, 0, "RunLocation", 0, "Saved UiTotorialState 3 cannot go on from the main menu, resumed at 0"},
        // Killed between the tutorial level's two progress saves.
        {3, false, 1, "RunLocation", 0, "Saved CurrentLevel 1 is out of range, repaired to 0"},
        // Killed after the tutorial level was marked done, before the kidnap comic.
        {3, true, 1, "MapLocation", 1, "Saved UiTotorialState 3 cannot go on from the main menu, resumed at 1"},
        // Killed on the map after pressing the map tab.
        {2, true, 1, "MapLocation", 1, "Saved UiTotorialState 2 cannot go on from the main menu, resumed at 1"},
        {9, true, 1, "MapLocation", 1, "Saved UiTotorialState 9 cannot go on from the main menu, resumed at 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " current level " << c.currentLevel);
        // Clears what the previous case left behind, the world, the save folder and the
        // preferences, and registers the content again, so that each case boots like a new session
        // with just the values written below.
        Engine::World::Reset();
        std::filesystem::remove_all(testDataFolder);
        UseTestDataFolder();
        Engine::PlayerPrefs::Reset();
        Content::RegisterAll();
        PlayerData::SetPrivacyPoilcy(1);
        PlayerData::SetIsTutorialComplete(c.tutorialLevelDone);
        PlayerData::SetIsUiTutorialComplete(false);
        PlayerData::SetUiTotorialState(c.step);
        PlayerData::SetUnlockedLevel(1);
        PlayerData::SetCurrentLevel(c.currentLevel);
        // Cleared after the values are written, so the warning must come from this boot and not
        // from an earlier case.
        log.Clear();
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Visible(std::string("UI/Screens/UiTutorial/") + c.highlight); }, 300));
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.warning));
        // The correction is saved as well as shown: a stored step of 9 reads 1 after the boot.
        EXPECT_EQ(PlayerData::UiTotorialState(), c.resumedStep);
        // With the tutorial level done, the case ends at the map highlight. The cases with the Run
        // highlight go on, to show that the button really leads into the intro comic.
        if (c.tutorialLevelDone) {
            continue;
        }
        ASSERT_TRUE(UI::Press("UI/Screens/UiTutorial/RunLocation"));
        ASSERT_TRUE(StepUntil([&] { return Screens().CurrentScreen() == BaseScreen::StorySequence(); }));
        // In the second case the save held level 1 with the tutorial not done; starting there
        // would pass over the tutorial level, so it must read 0 by now.
        EXPECT_EQ(PlayerData::CurrentLevel(), 0) << "the intro comic leads to the tutorial level";
        EXPECT_EQ(PlayerData::UnlockedLevel(), 1);
    }
}

TEST_F(StoryScreensContent, TheMapHasOneButtonPerLevelAfterTheTutorialAndPlaysTheOnesReached)
{
    PlayerData::SetPrivacyPoilcy(1);
    PlayerData::SetIsTutorialComplete(true);
    PlayerData::SetCompletedLevel(1);
    PlayerData::SetUnlockedLevel(2);
    Boot();
    const std::size_t storyLevels = LevelManager::Instance()->levels.size();
    // The test presses the map's second button, which needs a level at index 2, so at least three
    // are required.
    ASSERT_GE(storyLevels, 3u);
    ASSERT_TRUE(StepUntil([] { return UI::Press("UI/Screens/Footer/Bar/Map"); }, 300));
    ASSERT_TRUE(StepUntil([&] { return Screens().CurrentScreen() == BaseScreen::LevelSelect(); }));
    // The tutorial level has no button: 17 story levels give Level1 to Level16, and the check
    // after the loop makes sure that there is no Level17.
    for (std::size_t n = 1; n < storyLevels; ++n) {
        EXPECT_NE(UI::Find("UI/Screens/LevelSelect/Levels/Level" + std::to_string(n)), nullptr) << n;
    }
    EXPECT_EQ(UI::Find("UI/Screens/LevelSelect/Levels/Level" + std::to_string(storyLevels)), nullptr);
    EXPECT_EQ(UI::Find("UI/Screens/LevelSelect/Progress/ProgressText")->GetComponent<Engine::Text>()->text(), "1 / 3");

    ASSERT_TRUE(UI::Press("UI/Screens/LevelSelect/Levels/Level2"));
    // The button number is the saved index, and the scene is one higher: Level2 on the map stores
    // 2 and loads "Level3".
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetActiveScene().name() == "Level3"; }));
}

} // namespace
