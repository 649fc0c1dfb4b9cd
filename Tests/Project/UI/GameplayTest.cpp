/*
 * Plays runs on the in-game screen: tests start a run, change the inventory or call the screen's
 * event methods, let frames or seconds pass, and read the meter, labels and glows. Much of what
 * they check is animated, so the waits are chosen to fall just before or after a value lands. The
 * second fixture goes through pause and resume and checks how the time scale returns, also when
 * the tutorial or a dying runner gets in the way.
 */
#include "Project/Support/RunScreensFixture.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

using namespace Engine;

namespace {

class Hud : public Testing::RunScreensFixture {
protected:
    float Meter() const { return hud->sweetorbIndicator->fillAmount(); }
    // Reads the object's own flag, not whether its ancestors let it be seen.
    bool Shown(const Ref<GameObject>& object) const { return object->activeSelf(); }
    bool HolderShown(const Ref<Image>& indicator) const
    {
        // An indicator is shown and hidden through its parent, so the check looks one level up.
        return indicator->transform().parent()->gameObject().activeSelf();
    }
    // Leaves the HUD for a screen that keeps the run as it is, so the next switch enters it afresh.
    void LeaveHud() { ShowAndSettle(saveMe); }
};

TEST_F(Hud, EnteringAFreshStoryRunShowsItsLevelBadgeMissionAndMeter)
{
    struct Case {
        int index;
        bool badge;
        const char* badgeText;
        float meter;
        bool fillingGlow;
    };
    // The tutorial level is index 0, so the first story level reads "Lv. 1".
    const Case cases[] = {{0, false, "", 0.7f, true}, {1, true, "Lv. 1", 0.0f, false}, {2, true, "Lv. 2", 0.0f, false}};
    for (const Case& c : cases) {
        // Blanked so that text left by the previous case cannot pass for this one's.
        hud->levelText->SetText("");
        StartStoryRun(c.index);
        EXPECT_EQ(Current(), hud);
        EXPECT_EQ(hud->levelText->transform().parent()->gameObject().activeSelf(), c.badge) << c.index;
        EXPECT_EQ(hud->levelText->text(), c.badgeText) << c.index;
        // The tutorial starts with the meter at 0.7 and the filling glow on. Story levels start
        // empty and without the glow.
        EXPECT_FLOAT_EQ(Meter(), c.meter) << c.index;
        EXPECT_FLOAT_EQ(hud->slider->value(), c.meter) << c.index;
        EXPECT_EQ(Shown(hud->sweetorbFillVfx), c.fillingGlow) << c.index;
        EXPECT_EQ(hud->milestoneToastText->text(), story[c.index]->missionObjective) << c.index;
        EXPECT_TRUE(hud->milestoneToastAnimator->gameObject().activeSelf()) << c.index;
        EXPECT_TRUE(Shown(hud->pauseBtn)) << c.index;
        EXPECT_FLOAT_EQ(hudCanvas->alpha(), 1.0f) << c.index;
        LeaveHud();
    }
}

TEST_F(Hud, EndlessRunsNeverShowTheMissionToastOrTheLevelBadge)
{
    // Level 2 with the tutorial done shows a badge in story mode, so only the endless mode can be
    // what hides it here.
    PlayerData::SetCurrentLevel(2);
    PlayerData::SetIsTutorialComplete(true);
    level->currentMode = GameMode::Endless;
    ShowAndSettle(hud);
    EXPECT_FALSE(hud->milestoneToastAnimator->gameObject().activeSelf());
    EXPECT_FALSE(hud->levelText->transform().parent()->gameObject().activeSelf());
}

TEST_F(Hud, BeforeTheTutorialIsDoneThereIsNoPauseButtonAndNoMissionToast)
{
    StartStoryRun(0);
    LeaveHud();
    // Cleared while another screen is up, so it is the second entry that has to notice it.
    PlayerData::SetIsTutorialComplete(false);
    ShowAndSettle(hud);
    EXPECT_FALSE(Shown(hud->pauseBtn));
    EXPECT_FALSE(hud->milestoneToastAnimator->gameObject().activeSelf());
}

TEST_F(Hud, ARevivedRunKeepsItsMeterAndMissionText)
{
    StartStoryRun(1);
    hud->OnSweetorbCollected();
    // Outlasts the fill, so the meter rests at one third before the screen is left.
    Seconds(0.6);
    // A marker text. Entering as a fresh run would overwrite it with the mission objective, so its
    // survival shows that the revived run was not set up again.
    hud->milestoneToastText->SetText("as it was");
    player->Inventory().score = 250;
    LeaveHud();
    ShowAndSettle(hud);
    EXPECT_NEAR(Meter(), 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(hud->milestoneToastText->text(), "as it was");
    EXPECT_TRUE(Shown(hud->sweetorbFillVfx));
}

TEST_F(Hud, LabelsFollowTheRunAndTheCoinIconPunchesWhenCoinsChange)
{
    StartStoryRun(1);
    player->Inventory().coins = 7;
    player->Inventory().score = 120;
    player->Inventory().gems = 2;
    Frame();
    Frame();
    EXPECT_EQ(hud->coinsText->text(), "7");
    EXPECT_EQ(hud->scoreText->text(), "120");
    EXPECT_EQ(hud->gemText->text(), "2");
    EXPECT_NE(hud->coin->transform().localScale(), Vector3::one()) << "the punch is on";
    // The punch is over within 0.2 seconds and must leave the icon at its normal scale.
    Seconds(0.2);
    EXPECT_EQ(hud->coin->transform().localScale(), Vector3::one());
}

TEST_F(Hud, TheMissionToastShowsTheProgressAndEmptiesForTheNextRun)
{
    StartStoryRun(1); // the score target is 600
    player->Inventory().score = 300;
    Frame();
    // 300 of 600 points is one half.
    EXPECT_FLOAT_EQ(hud->milestoneToastIndicator->fillAmount(), 0.5f);
    EXPECT_EQ(hud->milestoneToastPercent->text(), "50%");
    // 599 / 600 is 99.83 percent. Truncating keeps "100%" from showing before the target is
    // reached.
    player->Inventory().score = 599;
    Frame();
    EXPECT_EQ(hud->milestoneToastPercent->text(), "99%") << "the percent is truncated";
    // 900 / 600 would be 1.5, so both the bar and the percent are capped at full.
    player->Inventory().score = 900;
    Frame();
    EXPECT_FLOAT_EQ(hud->milestoneToastIndicator->fillAmount(), 1.0f);
    EXPECT_EQ(hud->milestoneToastPercent->text(), "100%");

    // A new inventory puts the score back to 0, and the toast must follow within one frame.
    player->Inventory() = ::Inventory{};
    Frame();
    EXPECT_FLOAT_EQ(hud->milestoneToastIndicator->fillAmount(), 0.0f);
    EXPECT_EQ(hud->milestoneToastPercent->text(), "0%");
}

TEST_F(Hud, ThreeSweetorbsFillTheMeterAndTheAbilityIsArmedWhenTheLastFillLands)
{
    StartStoryRun(1);
    hud->OnSweetorbCollected();
    EXPECT_TRUE(Shown(hud->sweetorbFillVfx));
    Seconds(0.6);
    EXPECT_NEAR(Meter(), 1.0f / 3.0f, 1e-5f);
    hud->OnSweetorbCollected();
    Seconds(0.6);
    EXPECT_NEAR(Meter(), 2.0f / 3.0f, 1e-5f);
    hud->OnSweetorbCollected();
    // The fill takes about half a second: the ability is still off after 0.45 seconds and on after
    // 0.55. Arming it at the moment of collection would fail here.
    Seconds(0.45);
    EXPECT_FALSE(player->canUseAbility) << "not before the fill has landed";
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Meter(), 1.0f);
    EXPECT_FLOAT_EQ(hud->slider->value(), 1.0f);
    EXPECT_TRUE(player->canUseAbility);
    // At a full meter the filling glow gives way to the completed one.
    EXPECT_FALSE(Shown(hud->sweetorbFillVfx));
    EXPECT_TRUE(Shown(hud->sweetorbFillCompleteVfx));
}

TEST_F(Hud, SweetorbsCollectedCloseTogetherStillAddAThirdEach)
{
    // With these gaps the next sweetorb arrives while the previous fill is still moving. Each must
    // add its third to the level the meter is heading for, not to the level it shows: two
    // sweetorbs 0.1 seconds apart must end at 2/3, although the meter had covered only part of the
    // first third.
    for (const double gap : {0.0, 0.1, 0.3}) {
        StartStoryRun(1);
        // The previous round armed the ability, which would spoil the check further down that it
        // is not armed too early.
        player->canUseAbility = false;
        hud->OnSweetorbCollected();
        Seconds(gap);
        hud->OnSweetorbCollected();
        Seconds(0.6);
        EXPECT_NEAR(Meter(), 2.0f / 3.0f, 1e-5f) << gap;
        EXPECT_NEAR(hud->slider->value(), 2.0f / 3.0f, 1e-5f) << gap;

        hud->OnSweetorbCollected();
        // Even the longest gap, 0.3 seconds, is shorter than the fill, so the third sweetorb has
        // not landed yet.
        Seconds(gap);
        EXPECT_FALSE(player->canUseAbility) << gap;
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Meter(), 1.0f) << gap;
        EXPECT_TRUE(player->canUseAbility) << gap;
        LeaveHud();
    }
}

TEST_F(Hud, TheAbilityDrainsTheMeterAndItsGlowsAndSpeedLinesGoAtZero)
{
    StartStoryRun(1);
    // The meter and the slider take the given value within the call itself, as no time passes
    // before they are read.
    hud->OnPowerUpActivated(PowerUps::EpicCharge, 0.6f);
    EXPECT_FLOAT_EQ(Meter(), 0.6f);
    EXPECT_FLOAT_EQ(hud->slider->value(), 0.6f);
    EXPECT_TRUE(Shown(hud->speedEffect));
    EXPECT_TRUE(Shown(hud->sweetorbFillVfx));
    EXPECT_FALSE(Shown(hud->sweetorbFillCompleteVfx));

    // Slow abilities drain the same meter without speed lines.
    hud->OnPowerUpActivated(PowerUps::EnchantedCharm, 0.3f);
    EXPECT_FLOAT_EQ(Meter(), 0.3f);
    EXPECT_FALSE(Shown(hud->speedEffect));

    // Zero marks the end of an ability. The speed lines and both glows must be gone by then, and
    // the meter must be empty.
    hud->OnPowerUpActivated(PowerUps::MightyCape, 0.0f);
    EXPECT_FLOAT_EQ(Meter(), 0.0f);
    EXPECT_FLOAT_EQ(hud->slider->value(), 0.0f);
    EXPECT_FALSE(Shown(hud->speedEffect));
    EXPECT_FALSE(Shown(hud->sweetorbFillVfx));
    EXPECT_FALSE(Shown(hud->sweetorbFillCompleteVfx));
}

TEST_F(Hud, APickupIndicatorShowsWhileItsPowerUpRunsAndGoesAtOne)
{
    StartStoryRun(1);
    const std::pair<PowerUps, Ref<Image>> kinds[] = {{PowerUps::Magneto, hud->magnetIndicator},
                                                     {PowerUps::Armor, hud->shieldIndicator},
                                                     {PowerUps::CoinMultiplier, hud->doubleCoinsIndicator}};
    for (const auto& [kind, indicator] : kinds) {
        EXPECT_FALSE(HolderShown(indicator)) << ToString(kind);
        // A pickup runs the opposite way to the ability meter: its value rises, and 1 is the end.
        // At 0.25 the indicator is a quarter full, while at 1 its holder hides and the fill goes
        // back to 0, ready for the next pickup.
        hud->OnPowerUpActivated(kind, 0.25f);
        EXPECT_TRUE(HolderShown(indicator)) << ToString(kind);
        EXPECT_FLOAT_EQ(indicator->fillAmount(), 0.25f) << ToString(kind);
        hud->OnPowerUpActivated(kind, 1.0f);
        EXPECT_FALSE(HolderShown(indicator)) << ToString(kind);
        EXPECT_FLOAT_EQ(indicator->fillAmount(), 0.0f) << ToString(kind);
    }
    EXPECT_FLOAT_EQ(Meter(), 0.0f) << "pickups leave the ability meter alone";
}

TEST_F(Hud, AKillBonusReachesTheScoreOnlyWhenItsTextLands)
{
    StartStoryRun(1);
    hud->OnHitUpdateScore(100);
    EXPECT_EQ(hud->hitText->text(), "+100");
    EXPECT_TRUE(hud->hitText->gameObject().activeSelf());
    // The text needs about 0.8 seconds to arrive, so the score is still 0 after 0.75 seconds and
    // 100 after 0.85.
    Seconds(0.75);
    EXPECT_EQ(player->Inventory().score, 0);
    Seconds(0.1);
    EXPECT_EQ(player->Inventory().score, 100);
    EXPECT_EQ(hud->hitText->transform().position(), hud->scoreText->transform().position());
    // The inventory already holds the bonus, but the label needs a frame to show it.
    Frame();
    EXPECT_EQ(hud->scoreText->text(), "100");

    // Two bonuses in flight both count.
    hud->OnHitUpdateScore(50);
    Seconds(0.3);
    // Starts 0.3 seconds after the first bonus, which is still under way. The second must not
    // cancel the first: 100 + 50 + 25 makes 175.
    hud->OnHitUpdateScore(25);
    Seconds(1.0);
    EXPECT_EQ(player->Inventory().score, 175);
}

TEST_F(Hud, TheScoreMultiplierIconPopsInAndShrinksAway)
{
    StartStoryRun(1);
    hud->ActivateX2Icon(true);
    EXPECT_TRUE(hud->x2icon->gameObject().activeSelf());
    // The icon is active at once but starts at zero size, so that it can grow into view.
    EXPECT_EQ(hud->x2icon->transform().localScale(), Vector3::zero());
    Seconds(1.0);
    EXPECT_EQ(hud->x2icon->transform().localScale(), Vector3::one());
    hud->ActivateX2Icon(false);
    // Hiding waits for the shrinking to end, so the object goes inactive only after a short while.
    Seconds(0.25);
    EXPECT_FALSE(hud->x2icon->gameObject().activeSelf());
}

TEST_F(Hud, TheBossBarTakesThePowerUpBarsPlaceDuringTheBossPhase)
{
    // A sprite of its own lets the check below compare by identity. It is set before the run
    // starts.
    story[1]->bossSprite = std::make_shared<const Sprite>("Zhurik");
    StartStoryRun(1);
    EXPECT_TRUE(Shown(hud->powerUpBar));
    EXPECT_FALSE(Shown(hud->bossHealthBar));
    // The level is already in its boss phase when the first health value arrives, and by then the
    // two bars must have changed places.
    level->SetIsBossLevelPlaying(true);
    hud->OnBossHealthDecrease(0.4f);
    EXPECT_FALSE(Shown(hud->powerUpBar));
    EXPECT_TRUE(Shown(hud->bossHealthBar));
    EXPECT_FLOAT_EQ(hud->bossHealthIndicator->fillAmount(), 0.4f);
    EXPECT_EQ(hud->icon->sprite(), story[1]->bossSprite);
    hud->DeactivateBossHealthBar();
    EXPECT_FALSE(Shown(hud->bossHealthBar));
}

TEST_F(Hud, NoControlOfTheHudResetsTheSavedHighScore)
{
    PlayerData::SetHighScore(4321);
    StartStoryRun(1);
    // The list of buttons is gathered once, before the first press, so the loop goes through the
    // whole list even if a press changes what is on screen.
    for (Button* button : Engine::UI::PressableButtons(hud->gameObject())) {
        Engine::UI::Press(*button);
    }
    Seconds(1.0);
    EXPECT_EQ(PlayerData::HighScore(), 4321);
}

// --- pause and resume -------------------------------------------------------------------------

class HudPause : public Testing::RunScreensFixture {};

TEST_F(HudPause, BackFromPauseRampsTimeBackUpOverThreeRealSeconds)
{
    StartStoryRun(1);
    ASSERT_TRUE(Press(pauseButton));
    // Two frames are enough for the switch, which has to finish although the game's time scale
    // goes to 0.
    Frames(2);
    ASSERT_EQ(Current(), pause);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(level->IsPaused());

    ASSERT_TRUE(Press(resumeButton));
    Frames(2);
    EXPECT_EQ(Current(), hud);
    EXPECT_FALSE(level->IsPaused());
    EXPECT_LT(Time::timeScale(), 0.02f);
    // The ramp runs on real time and is linear: 1.5 of 3 seconds gives a scale of about 0.5.
    Seconds(1.5);
    EXPECT_NEAR(Time::timeScale(), 0.5f, 0.02f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(screens->IsSwitching());
}

TEST_F(HudPause, PausingAgainDuringTheTutorialsRampStillEndsAtFullSpeed)
{
    StartStoryRun(0);
    ASSERT_TRUE(level->IsTutorialActive());
    // Each round pauses again one second into the ramp, when the scale is only about a third. If
    // resuming aimed for the scale found at the pause, the game would end up slow for good, so the
    // last resume must still reach 1.
    for (int pauses = 0; pauses < 2; ++pauses) {
        PressBack();
        Frames(2);
        ASSERT_EQ(Current(), pause);
        PressBack();
        Seconds(1.0);
        ASSERT_EQ(Current(), hud);
        ASSERT_GT(Time::timeScale(), 0.0f);
        ASSERT_LT(Time::timeScale(), 1.0f) << "still ramping";
    }
    PressBack();
    Frames(2);
    PressBack();
    // Longer than the three-second ramp, so the final scale has been reached.
    Seconds(3.2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HudPause, TimeTheTutorialFroseStaysFrozenAfterAPause)
{
    StartStoryRun(0);
    Time::SetTimeScale(0.0f); // a tutorial hint waits for its gesture
    PressBack();
    Frames(2);
    PressBack();
    // Long enough for a whole ramp. A scale of exactly 0 before the pause is kept, unlike the
    // partial scales of the previous test, or the hint would be skipped.
    Seconds(4.0);
    EXPECT_EQ(Current(), hud);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(HudPause, PausingWhileTheRunnerIsDyingBringsNoHudBackOverIt)
{
    StartStoryRun(1);
    LoadRunner();
    KillRunner();
    // A dying runner hides the HUD through its alpha alone. It is still the current screen, so
    // coming back from pause must not fade it in again.
    EXPECT_FLOAT_EQ(hudCanvas->alpha(), 0.0f);
    Seconds(0.1);
    ASSERT_TRUE(player->IsDying());
    PressBack();
    Frames(2);
    ASSERT_EQ(Current(), pause);
    PressBack();
    // The ramp is over (it gives 1.5 s of scaled time), the runner's 2 s wait is not.
    Seconds(3.2);
    // The wait so far is 0.1 seconds before the pause, 1.5 in the ramp and 0.2 at full speed,
    // about 1.8 of the 2 seconds. The runner is therefore still dying when the HUD is checked.
    ASSERT_FALSE(screens->IsSwitching());
    ASSERT_EQ(Current(), hud);
    ASSERT_TRUE(player->IsDying());
    EXPECT_FLOAT_EQ(hudCanvas->alpha(), 0.0f);
}

TEST_F(HudPause, TheReviveOfferCuttingTheResumeRampShortLeavesTheGameAtFullSpeed)
{
    StartStoryRun(1);
    LoadRunner();
    KillRunner();
    // Leaves 0.1 seconds of the runner's 2-second wait.
    Seconds(1.9);
    ASSERT_TRUE(player->IsDying());
    PressBack();
    Frames(2);
    ASSERT_EQ(Current(), pause);
    PressBack();
    // The runner's last 0.1 s of waiting pass within the ramp's first second: the offer comes then.
    Seconds(1.5);
    // In a linear three-second ramp, t real seconds give t * t / 6 of game time, so the missing
    // 0.1 seconds have passed after about 0.8. The ramp is then far from done, yet the scale must
    // already be 1.
    ASSERT_EQ(Current(), BaseScreen::SaveMe());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // Waits past the time the ramp would have ended, so that nothing left over from it can change
    // the scale later.
    Seconds(3.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

} // namespace
