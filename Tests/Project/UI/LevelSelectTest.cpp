/*
 * Exercises the story map: which levels can be played, the progress shown toward the next
 * character, scrolling, and what choosing a level does to the run and the menu tutorial. The tests
 * write the saved progress first and then enter the map, because the buttons and labels are set up
 * on entry. Cases in a loop go back to the main menu first, so that each one gets a fresh entry.
 */
#include "Project/Support/StoryScreensFixture.h"

#include <gmock/gmock.h>

namespace {

using Engine::UI;

class LevelSelectTest : public Testing::StoryScreensFixture {
protected:
    void EnterMap() { ShowAndSettle(levelSelect); }
    std::vector<std::string> ButtonStates() const
    {
        std::vector<std::string> states;
        for (const LevelButton* button : mapButtons) {
            states.push_back(StateOf(button->animator.get()));
        }
        return states;
    }
    std::vector<bool> Playable() const
    {
        std::vector<bool> playable;
        for (const LevelButton* button : mapButtons) {
            // A level counts as playable when its button has a click listener. A locked level's
            // button is left without one.
            playable.push_back(!button->button->onClick.Empty());
        }
        return playable;
    }
};

TEST_F(LevelSelectTest, ButtonsAreOrderedByTheirHeightOnTheMapAndLabelledWithTheirLevel)
{
    ASSERT_EQ(levelSelect->LevelButtons().size(), static_cast<std::size_t>(MapButtons));
    for (int i = 0; i < MapButtons; ++i) {
        EXPECT_EQ(levelSelect->LevelButtons()[static_cast<std::size_t>(i)].get(),
                  mapButtons[static_cast<std::size_t>(i)]);
    }
    EnterMap();
    EXPECT_EQ(mapButtons[0]->lvlText->text(), "1");
    EXPECT_EQ(mapButtons[2]->lvlText->text(), "3");
}

TEST_F(LevelSelectTest, CompletedAndUnlockedLevelsArePlayableTheRestStayLocked)
{
    // A level up to the completed one is completed, and only the level equal to the unlocked one
    // is unlocked. With 1 completed and 3 unlocked, level 2 therefore stays locked between two
    // playable levels.
    const struct {
        int completed;
        int unlocked;
        std::vector<std::string> states;
        std::vector<bool> playable;
    } cases[] = {
        {0, 0, {"Locked", "Locked", "Locked"}, {false, false, false}},  // fresh save
        {0, 1, {"Unlocked", "Locked", "Locked"}, {true, false, false}}, // after the first-level tutorial
        {2, 3, {"Completed", "Completed", "Unlocked"}, {true, true, true}},
        {1, 3, {"Completed", "Locked", "Unlocked"}, {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.completed << "/" << c.unlocked);
        ShowAndSettle(mainMenu);
        PlayerData::SetCompletedLevel(c.completed);
        PlayerData::SetUnlockedLevel(c.unlocked);
        EnterMap();
        Frame();
        EXPECT_EQ(ButtonStates(), c.states);
        EXPECT_EQ(Playable(), c.playable);
    }
}

TEST_F(LevelSelectTest, EachVisitStartsWithOneListenerPerPlayableButton)
{
    PlayerData::SetUnlockedLevel(1);
    EnterMap();
    ShowAndSettle(mainMenu);
    EXPECT_TRUE(mapButtons[0]->button->onClick.Empty()) << "leaving the map drops the listeners";
    EnterMap();
    // Still one after the second visit. A listener left from the first would make a single press
    // start the level twice.
    EXPECT_EQ(mapButtons[0]->button->onClick.Count(), 1u);
}

TEST_F(LevelSelectTest, ProgressCountsCompletedLevelsTowardTheUnlockedLevelsCharacter)
{
    PlayerData::SetCompletedLevel(3);
    PlayerData::SetUnlockedLevel(1);
    EnterMap();
    // Level 1's character needs 5 completed levels, so 3 of them give 3 / 5 and a bar at 0.6.
    EXPECT_EQ(progressText->text(), "3 / 5");
    EXPECT_FLOAT_EQ(progressBar->fillAmount(), 0.6f);
    EXPECT_EQ(taskText->text(), "Defeat Vorgath to free Koko");
    EXPECT_EQ(bossImage->sprite(), levels[1]->bossSprite);

    ShowAndSettle(mainMenu);
    // Reaching the count of 5 fills the bar and replaces the task text.
    PlayerData::SetCompletedLevel(5);
    EnterMap();
    EXPECT_EQ(progressText->text(), "5 / 5");
    EXPECT_FLOAT_EQ(progressBar->fillAmount(), 1.0f);
    EXPECT_EQ(taskText->text(), "You have defeated all the enemies");
}

TEST_F(LevelSelectTest, ASaveBeyondTheLastLevelOrALevelWithoutAnUnlockCountStillShowsTheMap)
{
    // An unlocked level of 9 lies past the end of the list, so the last level, index 3, is used
    // instead. Its count is set to 0 below, and the map must then show a full bar rather than the
    // result of dividing by zero.
    PlayerData::SetUnlockedLevel(9);
    PlayerData::SetCompletedLevel(2);
    levels[3]->characterUnlocksAt = 0;
    EnterMap();
    EXPECT_EQ(Current(), levelSelect);
    EXPECT_EQ(progressText->text(), "2 / 0");
    EXPECT_FLOAT_EQ(progressBar->fillAmount(), 1.0f);
    EXPECT_EQ(taskText->text(), "You have defeated all the enemies");
}

TEST_F(LevelSelectTest, EnteringFadesTheMenuMusicIn)
{
    EnterMap();
    Seconds(2.0);
    EXPECT_EQ(audio->musicSource->clip(), audio->menuMusic.get());
    EXPECT_NEAR(audio->GetMusicVolume(), 0.6f, 0.01f);
}

TEST_F(LevelSelectTest, TheMapCannotScrollDuringTheTutorialsLevelOneStepAndScrollsAgainOnceLeft)
{
    PlayerData::SetIsUiTutorialComplete(false);
    // Step 2 is the one that asks for level 1. The scroll lock belongs to the visit, so leaving
    // the map must lift it.
    PlayerData::SetUiTotorialState(2);
    EnterMap();
    EXPECT_FALSE(scroll->enabled());
    ShowAndSettle(mainMenu);
    EXPECT_TRUE(scroll->enabled());

    PlayerData::SetUiTotorialState(1);
    EnterMap();
    EXPECT_TRUE(scroll->enabled()) << "only the level-1 step holds the map still";
}

TEST_F(LevelSelectTest, PlayingALevelStartsTheStoryRunAtThatLevel)
{
    PlayerData::SetCompletedLevel(2);
    PlayerData::SetUnlockedLevel(3);
    // Starts from the other mode, so the check below shows that the press itself selects the story
    // mode.
    run->currentMode = GameMode::Endless;
    EnterMap();
    // Index 1 is level 2, which is completed and so still playable.
    ASSERT_TRUE(UI::Press(mapButtons[1]->button->gameObject()));
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    EXPECT_EQ(run->currentMode, GameMode::Level);
    EXPECT_TRUE(log.Contains("Loading Game : "));
    EXPECT_TRUE(PlayerData::IsUiTutorialComplete());
    EXPECT_EQ(PlayerData::UiTotorialState(), 0) << "only level 1 touches the tutorial";
}

TEST_F(LevelSelectTest, ChoosingLevelOneEndsTheMenuTutorialEveryTimeButNeverRewindsIt)
{
    struct Case {
        bool complete;
        int state;
        int expected;
    };
    // The Level1 step moves on to Sweetorb; a replay after the boss lesson or the end keeps its step,
    // or level 5's boss lesson would come back with its freeze.
    const Case cases[] = {{false, 2, 3}, {true, 4, 4}, {true, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ShowAndSettle(mainMenu);
        PlayerData::SetIsUiTutorialComplete(c.complete);
        PlayerData::SetUiTotorialState(c.state);
        PlayerData::SetUnlockedLevel(1);
        // Sets the menus up as in the middle of the tutorial, with its panel showing and both
        // groups locked. Choosing level 1 has to undo all three in every case.
        manager->ShowPanel(uiTutorial);
        footer->Interactable(false);
        mainMenu->Interactable(false);
        EnterMap();
        mapButtons[0]->LoadSelectedLevel(1);
        EXPECT_TRUE(PlayerData::IsUiTutorialComplete());
        // Only step 2 moves on, to 3. Steps 4 and 5 stay as they are.
        EXPECT_EQ(PlayerData::UiTotorialState(), c.expected);
        EXPECT_FALSE(Visible(&uiTutorial->gameObject()));
        EXPECT_TRUE(footerGroup->interactable());
        EXPECT_TRUE(mainMenu->GetComponent<Engine::CanvasGroup>()->interactable());
        EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    }
}

TEST_F(LevelSelectTest, BackDoesNothingAndTheTaskLineKeepsClearOfTheBottomEdge)
{
    EnterMap();
    manager->OnBack();
    EXPECT_EQ(Current(), levelSelect);

    // The safe area starts 48 units above the bottom edge, and the task line's parent is expected
    // to be offset by the same amount.
    Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 48.0f, 1080.0f, 1800.0f));
    levelSelect->MoveInsideSafeArea();
    EXPECT_EQ(Engine::RectTransform::Of(taskText->transform().parent()->gameObject()).anchoredPosition(),
              (Engine::Vector2{0.0f, -48.0f}));
}

} // namespace
