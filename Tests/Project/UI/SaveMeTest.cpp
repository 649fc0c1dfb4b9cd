/*
 * Checks the offer to revive a dead runner for gems or for a watched ad, from the runner's death
 * through the five-second countdown to its outcome. Each way out ends in one of two level events,
 * continue or failed, which the fixture records in order, so a test can tell both what happened
 * and that it happened once. The gem price belongs to the run and rises with each paid revive,
 * while the gems come from the player's stored wallet. Time is stepped by hand, and many checks
 * sit just before and just after a deadline.
 */
#include "Project/Support/RunScreensFixture.h"

#include "Core/Analytics/RecordingListener.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"

#include "Platform/Engine/AudioPlayLog.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class Revive : public Testing::RunScreensFixture {
protected:
    void SetUp() override
    {
        RunScreensFixture::SetUp();
        // Both events land in one list, so comparing the whole list checks their order and their
        // number together.
        LevelManager::OnLevelFailed.Subscribe([this] { events.push_back("failed"); });
        LevelManager::OnLevelContinue.Subscribe([this] { events.push_back("continue"); });
        QVR::Core::Analytics::EventsMuliplexer::RegisterListener(analytics);
    }

    // A story run whose runner has just died and whose revive offer is up.
    void Offer()
    {
        // A run that is already on the HUD is kept, so a second offer belongs to the same run and
        // shows the price raised by the first.
        if (Current() != hud) {
            StartStoryRun(1);
        }
        ShowAndSettle(saveMe);
        ASSERT_EQ(Current(), saveMe);
    }
    void SetWalletGems(int gems)
    {
        // A new player's wallet reads 5 gems until it has been stored once.
        ::Inventory& wallet = PlayerData::Inventory();
        wallet.gems = gems;
        wallet.Save();
    }
    // The revive was granted: the level goes on with the HUD, as the run code does.
    void RunOn() { ShowAndSettle(hud); }

    std::vector<std::string> events;
    HubTest::RecordingListener analytics;
};

TEST_F(Revive, TheRunnersDeathOffersTheReviveTwoSecondsLater)
{
    StartStoryRun(1);
    LoadRunner();
    SetWalletGems(12345);
    KillRunner();
    // The offer is due two seconds after the death: not yet at 1.9 s, up at 2.1 s.
    Seconds(1.9);
    EXPECT_EQ(Current(), hud);
    Seconds(0.2);
    ASSERT_EQ(Current(), saveMe);
    EXPECT_EQ(saveMe->gemText->text(), "4");
    EXPECT_EQ(saveMe->totalGemText->text(), "12.345 K");
    EXPECT_THAT(AudioPlayLog::Clips(), ::testing::Contains("TimeTick"));
}

TEST_F(Revive, TheRunMusicFadesOutUnderTheOffer)
{
    StartStoryRun(1);
    // The music needs time to reach its full 0.6 first, or the silence checked later would prove
    // no fade.
    Seconds(2.5);
    ASSERT_FLOAT_EQ(MusicVolume(), 0.6f);
    Offer();
    // The clip stays the same under the offer. Its volume is what changes.
    EXPECT_EQ(Music(), "GameplayMusic");
    Seconds(0.6);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
}

TEST_F(Revive, TheCountdownRunsFiveSecondsAndThenFailsTheLevelOnce)
{
    Offer();
    EXPECT_EQ(saveMe->timerText->text(), "5");
    Seconds(2.5);
    // The label rounds up, so the 2.5 s left read as 3, while the indicator shows the exact share,
    // 2.5 / 5 = 0.5.
    EXPECT_EQ(saveMe->timerText->text(), "3");
    EXPECT_NEAR(saveMe->timeIndicator->fillAmount(), 0.5f, 0.02f);
    EXPECT_TRUE(events.empty());
    // 5.1 s in all, just past the end of the countdown.
    Seconds(2.6);
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_FALSE(saveMe->IsOfferOpen());
    // Waits on to show that an ended countdown does not fail the level a second time.
    Seconds(3.0);
    EXPECT_THAT(events, ElementsAre("failed"));
}

TEST_F(Revive, EachPaidReviveCostsTheShownPriceAndRaisesTheNextByFour)
{
    // Twelve gems cover two revives: 12 - 4 = 8, then 8 - 8 = 0. The third would cost 12 and is
    // refused.
    SetWalletGems(12);
    Offer();
    ASSERT_TRUE(Press(useGemsButton));
    EXPECT_EQ(PlayerData::Inventory().gems, 8);
    EXPECT_EQ(level->SaveMeGems, 8);
    EXPECT_THAT(events, ElementsAre("continue"));
    // The event reports the 4 gems paid and not the raised price of 8.
    EXPECT_THAT(analytics.calls, ElementsAre("Sink(4 gem currency {spot=save_me, level=Level2})"));
    EXPECT_THAT(PlayerPrefs::GetString("Inventory", ""), HasSubstr("\"gems\":8"));
    // The accepted revive ends the countdown without failing.
    Seconds(6.0);
    EXPECT_THAT(events, ElementsAre("continue"));

    // With exactly the price the revive succeeds and leaves nothing.
    RunOn();
    Offer();
    EXPECT_EQ(saveMe->gemText->text(), "8");
    ASSERT_TRUE(Press(useGemsButton));
    EXPECT_EQ(PlayerData::Inventory().gems, 0);
    EXPECT_EQ(level->SaveMeGems, 12);

    // Too few gems: nothing happens and the countdown goes on to the failure.
    RunOn();
    Offer();
    EXPECT_EQ(saveMe->gemText->text(), "12");
    // The press itself is accepted, as the button stays active. The refusal comes after it, when
    // the wallet is compared with the price.
    ASSERT_TRUE(Press(useGemsButton));
    EXPECT_EQ(level->SaveMeGems, 12);
    EXPECT_THAT(events, ElementsAre("continue", "continue"));
    Seconds(5.1);
    EXPECT_THAT(events, ElementsAre("continue", "continue", "failed"));
    // Two paid revives give two reports, and the refused third adds none.
    EXPECT_EQ(std::count_if(analytics.calls.begin(), analytics.calls.end(),
                            [](const std::string& call) { return call.starts_with("Sink("); }),
              2);
}

TEST_F(Revive, GemsAreNotTakenOnceTheLevelHasFailed)
{
    SetWalletGems(10);
    Offer();
    Seconds(5.1);
    ASSERT_THAT(events, ElementsAre("failed"));
    // Called directly and not through the button, so the method's own check is tested. The
    // wallet's 10 gems would cover the first price of 4, which leaves the ended offer as the
    // reason for the refusal.
    saveMe->UseGems();
    EXPECT_EQ(PlayerData::Inventory().gems, 10);
    EXPECT_THAT(events, ElementsAre("failed"));
}

TEST_F(Revive, ARewardedAdRevivesOnlyWhenItEarnsTheReward)
{
    UseRewardedAd();
    ad->reward = false;
    Offer();
    ASSERT_TRUE(Press(watchAdButton));
    Frames(ad->frames + 2);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(events.empty()) << "an ad closed early leaves the countdown running";
    EXPECT_TRUE(saveMe->IsOfferOpen());

    ad->reward = true;
    ASSERT_TRUE(Press(watchAdButton));
    Frames(ad->frames + 2);
    EXPECT_THAT(events, ElementsAre("continue"));
    // The wallet was not touched in this test and still reads a new player's 5.
    EXPECT_EQ(PlayerData::Inventory().gems, 5) << "a watched ad costs no gems";
    // Covers the rest of the countdown, which an accepted ad must have ended.
    Seconds(5.0);
    EXPECT_THAT(events, ElementsAre("continue"));
}

TEST_F(Revive, ARewardThatArrivesAfterTheCountdownHasEndedDoesNotRevive)
{
    UseRewardedAd();
    // Started one second into the offer, the ad finishes at about six seconds, one second after
    // the countdown has failed the level.
    ad->frames = 300; // five seconds of ad
    Offer();
    Seconds(1.0);
    ASSERT_TRUE(Press(watchAdButton));
    Seconds(4.2);
    ASSERT_THAT(events, ElementsAre("failed"));
    // Carries the time past the end of the ad, so its reward does arrive and has to be turned
    // down.
    Seconds(1.5);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_TRUE(log.Contains("Revive reward came after the offer had ended"));
}

TEST_F(Revive, WithoutAReadyAdTheDialogSaysWhyAndTheCountdownGoesOn)
{
    screens->dialogBoxHighlightColor = "#E66501";
    SetOnline(true);
    Offer();
    ASSERT_TRUE(Press(watchAdButton));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(DialogTitle(), " NO AD ");
    EXPECT_EQ(DialogMessage(), "NO ADS AVAILABLE");
    EXPECT_EQ(DialogButton(), "CLOSE");
    EXPECT_FALSE(DialogHasSecondButton());
    ASSERT_TRUE(Press(dialog->defaultButton.get()));
    EXPECT_FALSE(DialogShown());

    SetOnline(false);
    ASSERT_TRUE(Press(watchAdButton));
    EXPECT_EQ(DialogTitle(), " No Internet ");
    EXPECT_EQ(DialogButton(), "Ok");
    EXPECT_FALSE(DialogHasSecondButton());
    // The colour as it is stored, not lower-cased as the start-up dialog has it.
    EXPECT_EQ(DialogMessage(), "Please \n <color=#E66501>turn on the internet</color> \nfor <color=#E66501>better "
                               "experience</color> \nand <color=#E66501>latest content</color>.");
    // The dialogs neither stop nor restart the countdown.
    Seconds(5.1);
    EXPECT_THAT(events, ElementsAre("failed"));
}

TEST_F(Revive, TheWalletGemsReadInThousandsFromTenThousandOn)
{
    // 9999 is the last number written out. From 10000 on the label shows thousands without
    // trailing zeros, so 10000 reads 10 K and 12345 reads 12.345 K.
    const std::pair<int, const char*> cases[] = {{9999, "9999"}, {10000, "10 K"}, {12345, "12.345 K"}};
    for (const auto& [gems, text] : cases) {
        SetWalletGems(gems);
        Offer();
        EXPECT_EQ(saveMe->totalGemText->text(), text) << gems;
        ShowAndSettle(hud);
    }
}

TEST_F(Revive, TheBackKeyCannotSkipTheOffer)
{
    Offer();
    PressBack();
    Frames(2);
    EXPECT_EQ(Current(), saveMe);
    EXPECT_TRUE(saveMe->IsOfferOpen());
}

TEST_F(Revive, ARunLeftFromThePauseMenuWhileTheRunnerDiesOffersNoReviveOverTheMenus)
{
    // Both moments lie before the two-second mark, so the offer is still pending when the run is
    // left.
    for (const double diedAgo : {0.2, 1.9}) {
        StartStoryRun(1);
        LoadRunner();
        KillRunner();
        Seconds(diedAgo);
        PressBack();
        Frames(2);
        ASSERT_EQ(Current(), pause);
        ASSERT_TRUE(Press(exitButton));
        // Leaving from the pause menu must set the clock going again, or the menus would open on
        // stopped time.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(level->IsLevelPlaying());
        bool offered = false;
        // Every one of the 480 frames, eight seconds in all, is watched, since an offer that
        // appears and goes again would be missed by a check at the end.
        for (int i = 0; i < 480; ++i) {
            Frame();
            offered = offered || Current() == saveMe;
        }
        EXPECT_FALSE(offered) << diedAgo;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");
        EXPECT_EQ(Current(), menu);
        EXPECT_FALSE(player->IsDying());
    }
}

} // namespace
