/*
 * Drives the tutorial overlay through its steps and checks what the player sees at each one: the
 * highlights, the instruction text, the bars and menus around it, and the animator state. A test
 * picks a step by storing it in PlayerData and reopening the panel through the manager, then reads
 * the outcome with Shown and Visible. Highlights are checked straight after the show, while
 * animator states are read once a frame or some time has passed. Pressing a highlighted button has
 * to move the stored step on as well as do the button's normal work.
 */
#include "Project/Support/StoryScreensFixture.h"

#include <gmock/gmock.h>

namespace {

using Engine::UI;
using State = UiTutorial::UiTutorialState;

class UiTutorialTest : public Testing::StoryScreensFixture {
protected:
    // The base SetUp has to run first, because the button group is parented to the mainMenu it
    // provides.
    void SetUp() override
    {
        StoryScreensFixture::SetUp();
        menuButtons = &Engine::RectTransform::Of(Engine::GameObject::Create("PrimaryButtons", &mainMenu->transform()));
        mainMenu->primaryButtons.Reset(menuButtons);
    }

    // The overlay takes its step from PlayerData when it is shown, so both values are stored
    // before ShowPanel. Hiding first makes a second call with the same step run the show again,
    // which the ability lesson relies on.
    void ShowStep(State state)
    {
        PlayerData::SetIsUiTutorialComplete(false);
        PlayerData::SetUiTotorialState(static_cast<int>(state));
        manager->HidePanel(uiTutorial);
        manager->ShowPanel(uiTutorial);
    }

    // Which highlights show, in a fixed order, for short assertions.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        const std::pair<const char*, const Engine::GameObject*> parts[] = {
            {"instruction", instruction},
            {"run", &runLocation->gameObject()},
            {"map", &mapLocation->gameObject()},
            {"level1", level1Holder},
            {"progress", progressHighlight},
            {"powerUp", &powerUp->gameObject()},
            {"doubleTap", doubleTap},
            {"weapon", weapon},
        };
        for (const auto& [label, go] : parts) {
            if (Visible(go)) {
                shown.push_back(label);
            }
        }
        return shown;
    }

    // Set by SetUp to a component of the game object created there, so it is null until then.
    Engine::RectTransform* menuButtons = nullptr;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(UiTutorialTest, TheRunStepHidesTheBarsAndTheMenusButtonsAndHighlightsRun)
{
    // Both bars are opened first; otherwise the checks that they are hidden could pass without the
    // step doing anything.
    manager->ShowPanel(header);
    manager->ShowPanel(footer);
    ShowStep(State::Run);
    EXPECT_THAT(Shown(), ElementsAre("instruction", "run"));
    EXPECT_EQ(dialogText->text(), " Press run to start the level ");
    EXPECT_FALSE(Visible(&header->gameObject()));
    EXPECT_FALSE(Visible(&footer->gameObject()));
    // activeSelf reads the group's own flag, so the result does not depend on whether the main
    // menu above it is active.
    EXPECT_FALSE(menuButtons->gameObject().activeSelf());
    Frame();
    EXPECT_EQ(StateOf(overlayAnimator), "RunBtnPanelBased");
    EXPECT_TRUE(log.Contains("Show was called "));
}

TEST_F(UiTutorialTest, TheMapStepShowsTheBarsLocksTheMenusAndPutsItsMarkerOnTheMapTab)
{
    // The tab sits away from the origin, so a marker that was never moved would fail the position
    // check below.
    footer->map->transform().SetPosition({120.0f, -900.0f, 0.0f});
    ShowStep(State::Map);
    EXPECT_THAT(Shown(), ElementsAre("instruction", "map"));
    EXPECT_EQ(dialogText->text(), " Click on Map ");
    EXPECT_TRUE(Visible(&header->gameObject()));
    EXPECT_TRUE(Visible(&footer->gameObject()));
    // The bars can be seen but not used: their canvas groups and the main menu's refuse input
    // during this step.
    EXPECT_FALSE(footerGroup->interactable());
    EXPECT_FALSE(headerGroup->interactable());
    EXPECT_FALSE(mainMenu->GetComponent<Engine::CanvasGroup>()->interactable());
    EXPECT_EQ(mapLocation->transform().position(), (Engine::Vector3{120.0f, -900.0f, 0.0f}));
    Frame();
    EXPECT_EQ(StateOf(overlayAnimator), "MapBtnPanelBased");
    EXPECT_TRUE(log.Contains("Footer Interactale : False"));
}

TEST_F(UiTutorialTest, PressingTheHighlightedMapButtonMovesOnToTheLevelOneStepBeforeTheMapOpens)
{
    PlayerData::SetUnlockedLevel(1);
    mapButtons[0]->transform().SetPosition({0.0f, 300.0f, 0.0f});
    ShowStep(State::Map);
    ASSERT_TRUE(UI::Press(*mapLocation));
    // The checks up to Settle show that the press alone changes the stored step, the highlights
    // and the text; the level select panel is expected only once the panels have settled.
    EXPECT_EQ(PlayerData::UiTotorialState(), static_cast<int>(State::Level1));
    EXPECT_THAT(Shown(), ElementsAre("instruction", "level1", "progress"));
    EXPECT_EQ(dialogText->text(), " Select Level 1 ");
    EXPECT_EQ(level1Marker->transform().position(), mapButtons[0]->transform().position());
    Settle();
    EXPECT_EQ(Current(), levelSelect);
    EXPECT_FALSE(scroll->enabled());

    // The marker plays level 1 itself, and that ends the tutorial.
    Frame();
    EXPECT_EQ(StateOf(level1Marker->animator.get()), "Unlocked");
    ASSERT_TRUE(UI::Press(*level1Marker->button));
    EXPECT_TRUE(PlayerData::IsUiTutorialComplete());
    // Completion and step are stored separately: the flag is now set, while the step has moved on
    // from Level1 to Sweetorb.
    EXPECT_EQ(PlayerData::UiTotorialState(), static_cast<int>(State::Sweetorb));
    EXPECT_FALSE(Visible(&uiTutorial->gameObject()));
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_TRUE(log.Contains("Loading Game : "));
}

TEST_F(UiTutorialTest, TheAbilityLessonHidesTheBackingAndRevealsTheDoubleTapHintOnRealTime)
{
    // The safe area's y is 40, and each show lowers the power-up highlight by that amount: 200
    // becomes 160 here, and 120 after the second show at the end.
    Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 40.0f, 1080.0f, 1800.0f));
    powerUp->SetAnchoredPosition({10.0f, 200.0f});
    // Scaled time stands still at zero, so the hint can appear only if its waits count real time.
    Engine::Time::SetTimeScale(0.0f);
    ShowStep(State::Sweetorb);
    EXPECT_FALSE(Visible(backing));
    EXPECT_THAT(Shown(), ElementsAre("instruction", "powerUp"));
    EXPECT_EQ(powerUp->anchoredPosition(), (Engine::Vector2{10.0f, 160.0f}));
    EXPECT_TRUE(log.Contains("coroutine started for double tap"));

    // The text changes at about two seconds: not yet at 1.9, done at 2.1. The double tap object
    // follows a second later, still hidden at 2.1 and visible at 3.1.
    Seconds(1.9);
    EXPECT_NE(dialogText->text(), "now double tap to activate special ability ");
    Seconds(0.2);
    EXPECT_EQ(dialogText->text(), "now double tap to activate special ability ");
    EXPECT_EQ(StateOf(overlayAnimator), "Level1BtnPanelBased");
    EXPECT_FALSE(Visible(doubleTap));
    Seconds(1.0);
    EXPECT_TRUE(Visible(doubleTap));

    ShowStep(State::Sweetorb);
    EXPECT_EQ(powerUp->anchoredPosition(), (Engine::Vector2{10.0f, 120.0f})) << "lowered again on every show";
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(UiTutorialTest, PausingTheAppHidesTheDoubleTapHintAndTheGamesResumeBringsItBack)
{
    ShowStep(State::Sweetorb);
    Seconds(3.1);
    ASSERT_TRUE(Visible(doubleTap));
    // The same callback reports both pausing and resuming, so the hint must react to the value
    // passed and not merely to the call.
    Engine::World::SetApplicationPause(false);
    EXPECT_TRUE(Visible(doubleTap)) << "resuming the app hides nothing";
    Engine::World::SetApplicationPause(true);
    Frame();
    EXPECT_FALSE(Visible(doubleTap));
    Engine::World::SetApplicationPause(false);
    pauseMenu->OnGameplayResume.Invoke();
    EXPECT_TRUE(Visible(doubleTap));
}

TEST_F(UiTutorialTest, TheBossLessonHighlightsTheWeapon)
{
    ShowStep(State::BossKill);
    EXPECT_THAT(Shown(), ElementsAre("instruction", "weapon"));
    EXPECT_EQ(dialogText->text(), " pick arrow to attack zhurik");
    Frame();
    EXPECT_EQ(StateOf(overlayAnimator), "BossKill");
}

TEST_F(UiTutorialTest, AStepOfFiveOrMoreShowsTheOverlayWithEveryHighlightHidden)
{
    for (int step : {5, 6, 40}) {
        SCOPED_TRACE(step);
        // Showing Run first puts highlights on screen, so an empty list afterwards means that the
        // later step turned them off.
        ShowStep(State::Run);
        ShowStep(static_cast<State>(step));
        EXPECT_TRUE(Visible(&uiTutorial->gameObject()));
        EXPECT_THAT(Shown(), IsEmpty());
    }
    EXPECT_EQ(ToString(State::over), "over");
    // A value without an enumerator prints as its number, so an unknown stored step still gives
    // readable text.
    EXPECT_EQ(ToString(static_cast<State>(6)), "6");
}

TEST_F(UiTutorialTest, TheHighlightedRunButtonStartsTheIntroComicDuringTheTutorial)
{
    PlayerData::SetPrivacyPoilcy(1);
    ShowStep(State::Run);
    ShowAndSettle(mainMenu);
    Frames(2);
    // Pressing run before the menu has finished its set-up would prove nothing, so the test stops
    // here if two frames were not enough.
    ASSERT_TRUE(mainMenu->IsMainMenuSet());
    ASSERT_TRUE(UI::Press(*runLocation));
    EXPECT_EQ(storySequence->story, StorySequence::Story::Intro);
    Settle();
    EXPECT_EQ(Current(), storySequence);
}

} // namespace
