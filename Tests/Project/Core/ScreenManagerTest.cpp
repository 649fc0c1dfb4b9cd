/*
 * Exercises the screen manager against a full set of menu screens and panels plus a few
 * stand-alone test ones that write their steps to a journal. A switch runs the current screen's
 * exit, swaps the active objects, runs the new screen's enter and then gives focus, and the tests
 * stretch exit or enter over several frames to look inside it. Other tests follow what a switch
 * carries along: the screen group, the header and footer, the dialog and the loading overlay.
 * Journal and log are cleared after the preparation so that exact comparisons see only the step
 * under test.
 */
#include "Project/Support/ScreensFixture.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/AudioListener.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/UI/UI.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ScreensFixture;

using ScreenGroup = ScreenManager::ScreenGroup;

class ScreenFramework : public ScreensFixture {};

TEST_F(ScreenFramework, StartUpFindsEveryScreenAndPanelHidesThemAndEntersTheMainMenu)
{
    StartOnline();

    // The static accessors are compared by address with the fixture's objects, so each lookup must
    // have found that very instance.
    EXPECT_EQ(BaseScreen::MainMenu(), mainMenu);
    EXPECT_EQ(BaseScreen::Gameplay(), gameplay);
    EXPECT_EQ(BaseScreen::PauseMenu(), pauseMenu);
    EXPECT_EQ(BaseScreen::LevelSelect(), levelSelect);
    EXPECT_EQ(BaseScreen::CharacterSelect(), characterSelect);
    EXPECT_EQ(BaseScreen::StorySequence(), storySequence);
    EXPECT_EQ(BaseScreen::DailyTask(), dailyTask);
    EXPECT_EQ(BaseScreen::Settings(), settings);
    EXPECT_EQ(BaseScreen::Credits(), credits);
    EXPECT_EQ(BaseScreen::EndLessLevelSelector(), endLessLevelSelector);
    EXPECT_EQ(BasePanel::Header(), header);
    EXPECT_EQ(BasePanel::Footer(), footer);
    EXPECT_EQ(BasePanel::Transition(), transition);
    EXPECT_EQ(BasePanel::PrivacyPolicy(), privacyPolicy);
    EXPECT_EQ(BasePanel::UiTutorial(), uiTutorial);
    EXPECT_EQ(BasePanel::CharacterRelease(), characterRelease);

    EXPECT_EQ(manager->CurrentScreen(), mainMenu);
    EXPECT_EQ(manager->CurrentGroup(), ScreenGroup::Home);
    // The main menu is left out of this list because it is the one screen expected to be showing.
    for (const BaseScreen* other :
         std::vector<const BaseScreen*>{gameplay, pauseMenu, levelSelect, characterSelect, storySequence, dailyTask,
                                        settings, credits, endLessLevelSelector, screenA, screenB, screenC}) {
        EXPECT_FALSE(Shown(other)) << other->name();
    }
    EXPECT_TRUE(Shown(mainMenu));
    // The header and the footer are missing here because they are expected to be up. Bars() checks
    // them below, including their order.
    for (const BasePanel* panel :
         std::vector<const BasePanel*>{transition, privacyPolicy, uiTutorial, characterRelease, panelP}) {
        EXPECT_FALSE(Shown(panel)) << panel->name();
    }
    EXPECT_THAT(Bars(), ElementsAre(header, footer)) << "a finished menu tutorial shows both bars, header first";
    EXPECT_FALSE(Shown(dialog));
    EXPECT_FALSE(Shown(loading));
    EXPECT_TRUE(filler->activeSelf());
    // The start-up enters the Home group, and that entry runs the character screen's group step
    // even though the character screen is not shown.
    EXPECT_TRUE(log.Contains("CharacterSelect OnGroupActive"));
}

TEST_F(ScreenFramework, TheScalerMatchesMostlyTheHeightOnScreensWiderThanNineBySixteen)
{
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f) << "1080 x 1920 is exactly 9:16";

    // The world is reset and built again with the new size already in place, so the scaler meets
    // it from the start. 1080 / 1800 is 0.6, wider than 9:16 at 0.5625, which moves the match from
    // 0 to 0.8.
    Engine::World::Reset();
    UseTestDataFolder();
    Engine::Screen::SetSize(1080, 1800);
    Build();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.8f);
}

TEST_F(ScreenFramework, ASwitchExitsTheOldScreenThenSwapsTheObjectsAndEntersTheNewOne)
{
    StartOnline();
    manager->SetScreen(screenA);
    Frames(2);
    // Clearing after A has settled keeps its own entry out of the exact comparisons below.
    journal.clear();
    // With no delay the whole switch could pass between two checks. Two frames on each side leave
    // time to look at the exit and the enter separately.
    screenA->exitFrames = 2;
    screenB->enterFrames = 2;
    // The button exists only so that the moment of giving focus can be observed.
    screenB->defaultButton.Reset(
        &Engine::GameObject::Create("Go", &screenB->transform()).AddComponent<Engine::Button>());

    manager->SetScreen(screenB);
    // The exit begins inside the SetScreen call, before any frame has run.
    EXPECT_THAT(journal, ElementsAre("A exit to B"));
    EXPECT_EQ(manager->CurrentScreen(), screenA) << "still current while it exits";
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("A exit to B", "A exited", "B enter from A"));
    // The new screen becomes current and visible when its enter begins, not when it ends.
    // IsSwitching stays true until the enter is done.
    EXPECT_EQ(manager->CurrentScreen(), screenB);
    EXPECT_TRUE(Shown(screenB));
    EXPECT_FALSE(Shown(screenA));
    EXPECT_TRUE(manager->IsSwitching());
    EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), nullptr) << "focus comes after the enter";

    Frames(2);
    EXPECT_THAT(journal, ElementsAre("A exit to B", "A exited", "B enter from A", "B entered"));
    EXPECT_FALSE(manager->IsSwitching());
    EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), &screenB->defaultButton->gameObject());

    journal.clear();
    manager->SetScreen(screenB);
    Frames(3);
    EXPECT_THAT(journal, IsEmpty()) << "the current screen again is ignored";
}

TEST_F(ScreenFramework, ASecondSwitchDuringTheExitStopsTheFirstAndExitsTheSameScreenAgain)
{
    StartOnline();
    manager->SetScreen(screenA);
    Frames(2);
    journal.clear();
    screenA->exitFrames = 3;

    manager->SetScreen(screenB);
    // One frame into a three-frame exit, A is still the current screen, so the second request has
    // to leave from A as well.
    Frame();
    manager->SetScreen(screenC);
    Frames(5);

    // Two exits start but only one finishes, which shows that the first was stopped. B never
    // enters, because its switch ended before the objects were swapped.
    EXPECT_THAT(journal, ElementsAre("A exit to B", "A exit to C", "A exited", "C enter from A", "C entered"));
    EXPECT_EQ(manager->CurrentScreen(), screenC);
    EXPECT_TRUE(Shown(screenC));
    EXPECT_FALSE(Shown(screenA));
    EXPECT_FALSE(Shown(screenB));
}

TEST_F(ScreenFramework, ASecondSwitchDuringTheEnterAbandonsItAndLeavesTheHalfEnteredScreen)
{
    StartOnline();
    screenA->enterFrames = 3;
    manager->SetScreen(screenA);
    // A has begun its three-frame enter but not finished it. It is already current, so the next
    // switch must exit it like any other screen.
    Frame();
    journal.clear();

    manager->SetScreen(screenB);
    Frames(2);

    // "A entered" is absent: the abandoned enter must not go on running beside the new switch.
    EXPECT_THAT(journal, ElementsAre("A exit to B", "A exited", "B enter from A", "B entered"));
    EXPECT_EQ(manager->CurrentScreen(), screenB);
    EXPECT_FALSE(Shown(screenA));
}

TEST_F(ScreenFramework, AScreenSwitchingAwayInsideItsOwnEnterLeavesTheNewerSwitchInCharge)
{
    StartOnline();
    auto& buttonA = Engine::GameObject::Create("GoA", &screenA->transform()).AddComponent<Engine::Button>();
    screenA->defaultButton.Reset(&buttonA);
    // The second switch starts from within the first one's enter, so the outer switch is still on
    // the call stack when the inner one takes over.
    screenA->onEnter = [this] { manager->SetScreen(screenB); };
    screenB->enterFrames = 2;

    manager->SetScreen(screenA);
    // When control returns to the outer switch it must not clear the record of the running one, or
    // IsSwitching would turn false while B is still entering.
    EXPECT_TRUE(manager->IsSwitching()) << "the newer switch keeps its handle";
    Frames(4);

    EXPECT_EQ(manager->CurrentScreen(), screenB);
    EXPECT_TRUE(Shown(screenB));
    EXPECT_FALSE(Shown(screenA));
    EXPECT_FALSE(manager->IsSwitching());
    EXPECT_NE(Engine::EventSystem::current()->currentSelectedGameObject(), &buttonA.gameObject())
        << "the superseded switch gives no focus";
    EXPECT_THAT(Bars(), IsEmpty());
}

TEST_F(ScreenFramework, AScreenMissingFromTheSceneIsIgnored)
{
    StartOnline();
    // A null pointer stands for a screen that the scene does not have. It costs a warning and
    // nothing else: no switch starts and the current screen stays.
    manager->SetScreen(nullptr);
    Frames(2);
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);
    EXPECT_TRUE(Shown(mainMenu));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "SetScreen without a screen is ignored"));
}

TEST_F(ScreenFramework, TheDialogClosesOnceTheMainMenuHasBeenEntered)
{
    StartOnline();
    manager->SetScreen(screenA);
    Frames(2);
    manager->ShowDialogBoxMessage("Error", "Failed", "OK", nullptr, std::nullopt, nullptr, nullptr);
    // The start-up has already entered the main menu once, so the log is emptied to make sure the
    // closing message comes from this switch.
    log.Clear();
    screenA->exitFrames = 2;

    manager->SetScreen(mainMenu);
    // After one frame A is still inside its two-frame exit, so the main menu has not been entered
    // and the dialog must still be open.
    Frame();
    EXPECT_TRUE(Shown(dialog)) << "open while the switch runs";
    Frames(2);

    EXPECT_FALSE(Shown(dialog));
    EXPECT_THAT(log.Messages(), testing::Contains("Closing dialog box at set screen async for main menu"));
}

TEST_F(ScreenFramework, TheBackKeyReachesTheCurrentScreenThenEveryShownPanelInOrder)
{
    StartOnline();
    manager->SetScreen(screenA);
    Frames(2);
    manager->ShowPanel(panelP);
    journal.clear();

    // The tap is only queued input. The frame that follows is what lets it be read and passed on.
    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    Frame();

    // The order matters: the screen hears the key before the panel lying over it.
    EXPECT_THAT(journal, ElementsAre("A back", "P back"));
    EXPECT_EQ(manager->CurrentScreen(), screenA);
}

TEST_F(ScreenFramework, BackOnTheLevelMapDoesNothing)
{
    StartOnline();
    manager->SetScreen(levelSelect);
    Frames(2);

    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    Frames(2);

    EXPECT_EQ(manager->CurrentScreen(), levelSelect);
    EXPECT_FALSE(manager->IsSwitching());
}

TEST_F(ScreenFramework, TheBackKeyIsHeardOnceAndNotWhileTheManagerIsDisabled)
{
    StartOnline();
    manager->SetScreen(screenA);
    Frames(2);
    journal.clear();
    EXPECT_EQ(input->onBack.Count(), 1u) << "subscribed when enabled; the start-up does not add a second";

    manager->SetEnabled(false);
    // Invoking the event directly skips the keyboard and reaches the listeners at once, so no
    // frame is needed before the journal is read.
    input->onBack.Invoke();
    EXPECT_THAT(journal, IsEmpty());
    manager->SetEnabled(true);
    input->onBack.Invoke();
    // A single entry shows that enabling again subscribed exactly once. A leftover subscription
    // would have produced two.
    EXPECT_THAT(journal, ElementsAre("A back"));
}

TEST_F(ScreenFramework, LeavingTheHomeGroupTurnsTheFillerOffAndComingBackRunsTheCharacterScreensGroupStep)
{
    StartOnline();
    log.Clear();

    // The daily task screen belongs to the Game group, so this switch crosses a group border. The
    // map screen used further down does not.
    manager->SetScreen(dailyTask);
    Frames(3);
    EXPECT_EQ(manager->CurrentGroup(), ScreenGroup::Game);
    EXPECT_FALSE(filler->activeSelf());

    // The overlay is put up by hand so that finding it hidden afterwards is due to entering the
    // Home group.
    loading->Show();
    manager->SetScreen(mainMenu);
    Frames(2);
    EXPECT_EQ(manager->CurrentGroup(), ScreenGroup::Home);
    EXPECT_TRUE(filler->activeSelf());
    EXPECT_FALSE(Shown(loading)) << "entering the Home group hides the loading overlay";
    EXPECT_THAT(log.Messages(), testing::IsSupersetOf({"CharacterSelect OnGroupActive",
                                                       "Closing dialog box at set screen async for main menu"}));

    log.Clear();
    manager->SetScreen(levelSelect);
    Frames(2);
    EXPECT_EQ(manager->CurrentGroup(), ScreenGroup::Home);
    EXPECT_FALSE(log.Contains("CharacterSelect OnGroupActive")) << "staying in the group does nothing";
}

// The header and the footer for each screen, with the menu tutorial finished.
struct BarsCase {
    // This text must equal the screen object's name, since ByName looks it up. It also becomes
    // part of the test's name.
    const char* screen;
    bool header;
    bool footer;
};

void PrintTo(const BarsCase& c, std::ostream* os) { *os << c.screen; }

class BarsRule : public ScreensFixture, public testing::WithParamInterface<BarsCase> {
protected:
    // Searches only the screens listed here and returns null for any other name. SetScreen ignores
    // null, so a misspelt case would end up checking the bars of the screen it came from.
    BaseScreen* ByName(const std::string& screenName)
    {
        for (BaseScreen* screen :
             std::vector<BaseScreen*>{mainMenu, gameplay, levelSelect, characterSelect, storySequence, dailyTask,
                                      settings, credits, endLessLevelSelector, screenA}) {
            if (screen->name() == screenName) {
                return screen;
            }
        }
        return nullptr;
    }
};

TEST_P(BarsRule, EachScreenShowsItsBars)
{
    StartOnline();
    // From a screen without bars and from one with both, so that each bar is both shown and hidden.
    for (BaseScreen* from : std::vector<BaseScreen*>{screenA, endLessLevelSelector}) {
        manager->SetScreen(from);
        Frames(3);
        // When the case is the very screen the round started from, this call is ignored and the
        // bars must already be right from the first switch.
        manager->SetScreen(ByName(GetParam().screen));
        Frames(3);
        EXPECT_EQ(Shown(header), GetParam().header) << "from " << from->name();
        EXPECT_EQ(Shown(footer), GetParam().footer) << "from " << from->name();
        std::vector<BasePanel*> expected;
        if (GetParam().header) {
            expected.push_back(header);
        }
        if (GetParam().footer) {
            expected.push_back(footer);
        }
        // Coming from A both bars start hidden, so the list is built from nothing and its order,
        // header first, can be compared. From the other screen they are already up, and only
        // visibility is checked.
        if (from == screenA) {
            EXPECT_EQ(Bars(), expected);
        }
    }
}

// The bars are set per screen, not per group: the level map is in the Home group but has no
// header, while the daily task is in the Game group and has both.
INSTANTIATE_TEST_SUITE_P(Screens, BarsRule,
                         testing::Values(BarsCase{"MainMenu", true, true}, BarsCase{"DailyTask", true, true},
                                         BarsCase{"EndLessLevelSelector", true, true},
                                         BarsCase{"CharacterSelect", true, true}, BarsCase{"LevelSelect", false, true},
                                         BarsCase{"Settings", false, true}, BarsCase{"Credits", false, true},
                                         BarsCase{"Gameplay", false, false}, BarsCase{"StorySequence", false, false},
                                         BarsCase{"A", false, false}),
                         [](const testing::TestParamInfo<BarsCase>& info) { return std::string(info.param.screen); });

TEST_F(ScreenFramework, DuringTheMenuTutorialsRunStepNoSwitchTouchesTheBars)
{
    StartOnline();
    // The progress is changed only after the start-up, which therefore ran with a finished
    // tutorial and left both bars showing.
    PlayerData::SetIsUiTutorialComplete(false);
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::Run));

    manager->SetScreen(screenA);
    Frames(2);
    EXPECT_THAT(Bars(), ElementsAre(header, footer)) << "the bars stay as they were";

    // This tries the opposite direction. A would normally have no bars and the main menu would
    // have both, so the two halves show that bars are neither hidden nor brought back.
    manager->HidePanel(header);
    manager->HidePanel(footer);
    manager->SetScreen(mainMenu);
    Frames(2);
    EXPECT_THAT(Bars(), IsEmpty());
}

TEST_F(ScreenFramework, InTheTutorialsLaterStepsTheBarsFollowTheRule)
{
    StartOnline();
    PlayerData::SetIsUiTutorialComplete(false);
    // The tutorial is still unfinished here. Only its step differs from Run, and that is enough to
    // bring the normal rule back.
    PlayerData::SetUiTotorialState(static_cast<int>(UiTutorial::UiTutorialState::Map));

    manager->SetScreen(screenA);
    Frames(2);
    EXPECT_THAT(Bars(), IsEmpty());
    manager->SetScreen(mainMenu);
    Frames(2);
    EXPECT_THAT(Bars(), ElementsAre(header, footer));
}

TEST_F(ScreenFramework, APanelShowsOnceAndHidesOnceAndRunsOnHideWhoeverDeactivatesIt)
{
    StartOnline();
    journal.clear();

    manager->ShowPanel(panelP);
    // The repeated call adds neither a second "P show" nor a second entry in the list of shown
    // panels.
    manager->ShowPanel(panelP);
    EXPECT_THAT(journal, ElementsAre("P show"));
    EXPECT_TRUE(Shown(panelP));

    manager->HidePanel(panelP);
    manager->HidePanel(panelP);
    EXPECT_THAT(journal, ElementsAre("P show", "P hide"));
    EXPECT_FALSE(Shown(panelP));
    EXPECT_THAT(Bars(), ElementsAre(header, footer));

    // Switching the object directly goes round the manager, so no "P show" is written. The hide
    // step still runs, because it hangs on the deactivation and not on HidePanel.
    panelP->gameObject().SetActive(true);
    panelP->gameObject().SetActive(false);
    EXPECT_THAT(journal, ElementsAre("P show", "P hide", "P hide"));
}

TEST_F(ScreenFramework, TheReleasePanelHidingItselfFromItsOnHideEndsOutOfTheShownPanelsOnce)
{
    StartOnline();
    manager->ShowPanel(characterRelease);
    ASSERT_THAT(Bars(), ElementsAre(header, footer, characterRelease));

    manager->HidePanel(characterRelease);
    EXPECT_FALSE(Shown(characterRelease));
    // The full list is compared, so a second removal that took a neighbour with it would be
    // noticed as well as a panel left behind.
    EXPECT_THAT(Bars(), ElementsAre(header, footer));

    // Deactivated by something else, it still leaves the list, so it can be shown again.
    manager->ShowPanel(characterRelease);
    characterRelease->gameObject().SetActive(false);
    EXPECT_THAT(Bars(), ElementsAre(header, footer));
    // ShowPanel ignores a panel that still counts as shown, so this call works only if the direct
    // deactivation above took the panel off the list.
    manager->ShowPanel(characterRelease);
    EXPECT_TRUE(Shown(characterRelease));
}

TEST_F(ScreenFramework, CleanUpBeforeALevelDropsTheStoryOnlyWhileItIsCurrent)
{
    // Two registrations are needed: the first says how to build the object, the second links the
    // address used by the asset reference to that template.
    Engine::Resources::RegisterTemplate("Comic",
                                        []() -> Engine::GameObject& { return Engine::GameObject::Create("Comic"); });
    Engine::AddressableAssets::AssetCatalog::RegisterTemplate("Comic", "Comic");
    storySequence->introStoryBoard = Engine::AddressableAssets::AssetReference("Comic");
    StartOnline();
    log.Clear();

    manager->CleanUp();
    Frame();
    // This compares the whole log, so any extra message from CleanUp would fail the test too.
    EXPECT_THAT(log.Messages(), ElementsAre("CharacterSelect OnGroupInActive"))
        << "no story to drop while it is not current";
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);

    // The story is chosen before the switch, since the screen has to know which comic to bring up
    // when it is entered.
    storySequence->story = StorySequence::Story::Intro;
    manager->SetScreen(storySequence);
    Seconds(0.5);
    Engine::GameObject* comic = storySequence->Comic();
    ASSERT_NE(comic, nullptr) << "the comic copy is on screen";
    manager->CleanUp();
    // No frame has passed since CleanUp, so the copy is marked for destruction but still there,
    // and the pointer can still be read.
    EXPECT_TRUE(comic->IsPendingDestroy());
}

TEST_F(ScreenFramework, TheAppGoingToTheBackgroundDuringARunPausesAudioAndOpensThePauseMenu)
{
    StartOnline();
    manager->SetScreen(gameplay);
    Frames(2);

    Engine::World::SetApplicationPause(true);
    // The audio stops within the pause call itself, while the change to the pause menu needs
    // frames to run.
    EXPECT_TRUE(Engine::AudioListener::pause());
    Frames(2);
    EXPECT_EQ(manager->CurrentScreen(), pauseMenu);

    Engine::World::SetApplicationPause(false);
    Frames(2);
    EXPECT_FALSE(Engine::AudioListener::pause());
    EXPECT_EQ(manager->CurrentScreen(), pauseMenu) << "resuming leaves the pause menu current";
}

TEST_F(ScreenFramework, TheAppPausedOnAMenuOnlyPausesAudio)
{
    StartOnline();
    Engine::World::SetApplicationPause(true);
    Frames(2);
    EXPECT_TRUE(Engine::AudioListener::pause());
    EXPECT_EQ(manager->CurrentScreen(), mainMenu);
}

TEST_F(ScreenFramework, TheLoadingOverlayHidesBothBarsAndStartsFromAnEmptyBar)
{
    StartOnline();
    ASSERT_THAT(Bars(), ElementsAre(header, footer));
    // A value left over from an earlier load is simulated, so the 0 below has to come from Show.
    loading->sliderFill->SetValue(0.6f);

    loading->Show();

    EXPECT_THAT(Bars(), IsEmpty());
    EXPECT_FALSE(Shown(header));
    EXPECT_FALSE(Shown(footer));
    EXPECT_TRUE(Shown(loading));
    EXPECT_EQ(loading->sliderFill->value(), 0.0f);
    EXPECT_EQ(loading->loadingText->text(), "LOADING...");
}

TEST_F(ScreenFramework, DeleteWipesThePreferencesStore)
{
    // The key is written without starting the menu, because Delete works on the store and needs no
    // current screen.
    Engine::PlayerPrefs::SetInt("CompletedLevel", 4);
    manager->Delete();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("CompletedLevel"));
}

} // namespace
