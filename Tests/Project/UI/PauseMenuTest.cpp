/*
 * Runs the pause screen inside real runs and checks frozen time, mission display, music volume and
 * the ways out. Tests start a story run, pause it by button, back key or application pause, and
 * leave through back, resume or exit. Resuming brings time back over about three seconds, so tests
 * that go on afterwards wait 3.1 seconds first. Those that loop over cases also reset the level's
 * flags and move to another screen before the next run.
 */
#include "Project/Support/RunScreensFixture.h"

#include "Platform/Engine/Time.h"

using namespace Engine;

namespace {

class Pause : public Testing::RunScreensFixture {
protected:
    // Two frames let the screen change before it is checked. A failed assertion leaves only this
    // helper, not the calling test.
    void Pause_()
    {
        ASSERT_TRUE(Press(pauseButton));
        Frames(2);
        ASSERT_EQ(Current(), pause);
    }
    static std::optional<std::string> Location() { return QVR::QVRManager::CurrentSceneLocation(); }
};

TEST_F(Pause, EnteringFreezesTheRunAndShowsItsMissionAndProgress)
{
    StartStoryRun(1); // the score target is 600
    // 150 of the 600 points give the fill of 0.25 expected below.
    player->Inventory().score = 150;
    Pause_();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(level->IsPaused());
    EXPECT_EQ(pause->missionText->text(), "Score 600");
    EXPECT_FLOAT_EQ(pause->missionProgress->fillAmount(), 0.25f);
    EXPECT_EQ(Location(), std::optional<std::string>("PauseMenu"));
    EXPECT_TRUE(pause->endButtonObject->activeSelf());
    EXPECT_TRUE(pause->mileStonePanel->activeSelf());

    PressBack();
    Frames(2);
    EXPECT_FALSE(level->IsPaused());
    EXPECT_EQ(Location(), std::nullopt);
    EXPECT_LT(Time::timeScale(), 0.02f) << "the HUD ramps time back, not the pause screen";
}

TEST_F(Pause, TheMissionIsThatOfTheLevelBeingPlayedAlsoOnceTheFinishIsOnTheTrack)
{
    // In the first row level 1 is played while the story index already says 2, yet the mission
    // stays at 600. The second row has the same index with level 2 played and expects 1200, so the
    // index alone cannot decide.
    struct Case {
        int played;
        int indexAfterFinish; // the story index once the finish piece has moved it on
        const char* mission;
    };
    const Case cases[] = {{1, 2, "Score 600"}, {2, 2, "Score 1200"}};
    for (const Case& c : cases) {
        StartStoryRun(c.played);
        level->SetIsWinSegment(true);
        PlayerData::SetCurrentLevel(c.indexAfterFinish);
        Pause_();
        EXPECT_EQ(pause->missionText->text(), c.mission) << c.played;
        // No score is set here: with the finish on the track the bar is full regardless.
        EXPECT_FLOAT_EQ(pause->missionProgress->fillAmount(), 1.0f) << c.played;
        PressBack();
        // Waits out the return of time, so the next case does not start in slowed time.
        Seconds(3.1);
        level->SetIsWinSegment(false);
        ShowAndSettle(saveMe);
    }
}

TEST_F(Pause, DuringTheMenuTutorialTheExitAndTheMissionPanelAreHiddenAndEndlessRunsHaveNoMission)
{
    StartStoryRun(1);
    // Changed after the run has started, so the pause screen must read it when it is entered.
    PlayerData::SetIsUiTutorialComplete(false);
    Pause_();
    EXPECT_FALSE(pause->endButtonObject->activeSelf());
    EXPECT_FALSE(pause->mileStonePanel->activeSelf());
    PressBack();
    Seconds(3.1);

    PlayerData::SetIsUiTutorialComplete(true);
    // The mode is switched on the running level. The exit returns because the tutorial is
    // complete, but the mission panel stays hidden in endless mode.
    level->currentMode = GameMode::Endless;
    Pause_();
    EXPECT_TRUE(pause->endButtonObject->activeSelf());
    EXPECT_FALSE(pause->mileStonePanel->activeSelf());
}

TEST_F(Pause, TheBackKeyTogglesThePauseAndOnlyTheResumeButtonSaysTheRunResumed)
{
    int resumed = 0;
    pause->OnGameplayResume.Subscribe([&resumed] { ++resumed; });
    StartStoryRun(1);
    PressBack();
    Frames(2);
    EXPECT_EQ(Current(), pause);
    PressBack();
    Frames(2);
    EXPECT_EQ(Current(), hud);
    // The back key resumes the run without raising the event.
    EXPECT_EQ(resumed, 0);
    Seconds(3.1);

    Pause_();
    ASSERT_TRUE(Press(resumeButton));
    // The event comes with the press itself, before time has returned to normal.
    EXPECT_EQ(resumed, 1);
    Seconds(3.1);
    EXPECT_EQ(Current(), hud);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Pause, ExitRestoresTimeStopsTheLevelAndGoesHomeToTheMainMenu)
{
    StartStoryRun(1);
    Pause_();
    ASSERT_TRUE(Press(exitButton));
    // Read before any further frame: exit sets time to full speed at once, without the ramp used
    // for resuming.
    EXPECT_EQ(Time::timeScale(), 1.0f) << "before home loads";
    EXPECT_FALSE(level->IsLevelPlaying());
    EXPECT_EQ(Location(), std::nullopt);
    UntilShown(menu);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
    EXPECT_EQ(Current(), menu);
    EXPECT_FALSE(level->IsPaused());
}

TEST_F(Pause, TheMusicIsDuckedAtOnceAndComesBackAfterTheResumeRamp)
{
    struct Case {
        bool boss;
        bool witch;
        const char* music;
        float ducked;
        float resumed;
    };
    // In each row the ducked volume is half the normal one, and the two flags select the clip.
    const Case cases[] = {{false, false, "GameplayMusic", 0.3f, 0.6f},
                          {true, false, "BossLevelMusic", 0.5f, 1.0f},
                          {false, true, "WitchMusic", 0.5f, 1.0f}};
    for (const Case& c : cases) {
        StartStoryRun(1);
        level->SetIsBossLevelPlaying(c.boss);
        level->SetIsWitchSegment(c.witch);
        // Gives the music time to reach its normal volume before the pause lowers it.
        Seconds(2.5);
        Pause_();
        EXPECT_EQ(Music(), c.music) << c.music;
        EXPECT_FLOAT_EQ(MusicVolume(), c.ducked) << c.music;
        PressBack();
        // At 2.9 seconds the ramp is still running, so the volume must not have moved; the next
        // 2.5 seconds cover its end and the fade.
        Seconds(2.9);
        EXPECT_FLOAT_EQ(MusicVolume(), c.ducked) << "the fade waits for the ramp";
        Seconds(2.5);
        EXPECT_FLOAT_EQ(MusicVolume(), c.resumed) << c.music;
        level->SetIsBossLevelPlaying(false);
        level->SetIsWitchSegment(false);
        ShowAndSettle(saveMe);
    }
}

TEST_F(Pause, TheAppGoingToTheBackgroundDuringARunPausesIt)
{
    StartStoryRun(1);
    World::SetApplicationPause(true);
    Frames(2);
    EXPECT_EQ(Current(), pause);
    // Coming back to the foreground does not resume the run; the player has to do that.
    World::SetApplicationPause(false);
    Frames(2);
    EXPECT_EQ(Current(), pause);
}

} // namespace
