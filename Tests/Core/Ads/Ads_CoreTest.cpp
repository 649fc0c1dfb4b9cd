/*
 * Checks the rules Ads_Core applies before an ad reaches the screen: the pause between
 * interstitials, one full-screen ad at a time, who receives the reward, the remote switches and
 * the banner's scene locations. The fixture publishes a module without networks and puts a real
 * waterfall around one scripted unit of each kind into the static members of Ads_Core. Requests
 * then run through the static methods, frames are stepped until the unit finishes, and the outcome
 * is read from the unit's counters, the callbacks and the log. Pacing starts fresh in each test,
 * so the first interstitial is expected to pass.
 */
#include "Support/EngineFixture.h"

#include "Core/Ads/AdsTestSupport.h"

#include "Core/Scripts/Core/Ads/Multiplexer/AdDelegateMultiplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/Ads_Core.h"
#include "Core/Scripts/Core/UI/AsyncOperationUI.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

using AdsTest::ScriptedRemoteConfig;
using AdsTest::ScriptedUnit;
using AdsTest::TestAds;
using QVR::QVRManager;
using QVR::Ads::AdDelegateMultiplexer;
using QVR::Ads::AdManager;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Ads::BannerDelegate;
using QVR::Core::Logging::QVLog;
using QVR::Core::Modules::Ads_Core;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kShowing = "[Ads] Already another ad is showing. Try again after this ad finishes";

class AdsCoreTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        QVLog::SetContextMask(68 | QVLog::FlagAds);
        // A fixed start time lets the pacing test state the exact moment named in the log message.
        Engine::Clock::SetNow(Engine::DateTime(2026, 5, 1, 12, 0, 0, Engine::DateTimeKind::Local));
        Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
        module = &Engine::Resources::AddAsset<TestAds>("AdManager");
        module->Publish();
        interstitial = std::make_shared<ScriptedUnit>("scripted");
        rewarded = std::make_shared<ScriptedUnit>("scripted", AdDelegate::AdType::rewarded);
        // The waterfalls are built directly and LoadAd is not called on them, so whether an ad is
        // ready depends only on the unit's own flag.
        Ads_Core::Interstitial = std::make_shared<AdDelegateMultiplexer>(
            AdManager::Type::Interstitial, std::vector<std::shared_ptr<AdDelegate>>{interstitial});
        Ads_Core::RewardedAd = std::make_shared<AdDelegateMultiplexer>(
            AdManager::Type::Rewarded, std::vector<std::shared_ptr<AdDelegate>>{rewarded});
    }

    // Runs an interstitial request; true when its ad showed.
    bool Interstitial()
    {
        const int before = interstitial->shows;
        // A show uses the unit up, so it is made ready again; a refusal then comes from Ads_Core
        // and not from an empty unit.
        interstitial->ready = true;
        bool after = false;
        Ads_Core::ShowInterstitial([&after] { after = true; });
        // Six frames outlast the unit's default three, so an ad that was allowed has ended before
        // the checks.
        Frames(6);
        EXPECT_TRUE(after) << "afterAd runs in every case";
        return interstitial->shows > before;
    }

    Ads_Core::RewardCallback Record(std::vector<bool>& into)
    {
        // The callback holds a reference, so the vector has to outlive the show.
        return [&into](bool reward) { into.push_back(reward); };
    }

    TestAds* module = nullptr;
    std::shared_ptr<ScriptedUnit> interstitial;
    std::shared_ptr<ScriptedUnit> rewarded;
};

TEST_F(AdsCoreTest, PacingLetsTheFirstInterstitialThroughAndTheNextOnlyAfterTheInterval)
{
    EXPECT_TRUE(Interstitial());
    log.Clear();
    Seconds(10.0);
    EXPECT_FALSE(Interstitial());
    // The first ad ran at 12:00:00 and the interval is 30 s, so the refusal names 12:00:30. Only
    // ten seconds have passed at this point.
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("[Ads] Ad will be allowed to display after " +
                            Engine::DateTime(2026, 5, 1, 12, 0, 30, Engine::DateTimeKind::Local).ToString()));
    // With the ten seconds from before, the 30 s are now over.
    Seconds(20.0);
    EXPECT_TRUE(Interstitial());
    EXPECT_EQ(module->interstitialTimeInterval, 30);
}

TEST_F(AdsCoreTest, PacingFollowsTheRemoteIntervalAndRealTimeNotTheLocalClock)
{
    // Published before the first show, so the 45 s already apply to the pause that follows it.
    Engine::Resources::AddAsset<ScriptedRemoteConfig>("RemoteConfig").PublishInt("interstitial_time_interval", 45);
    EXPECT_TRUE(Interstitial());
    EXPECT_EQ(module->interstitialTimeInterval, 45);
    // The player sets the device clock an hour back: the pause still ends 45 s later.
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(-1.0));
    Seconds(40.0);
    EXPECT_FALSE(Interstitial());
    // 40 s and 5 s complete the 45 s, although the local clock still reads almost an hour before
    // the first show.
    Seconds(5.0);
    EXPECT_TRUE(Interstitial());
    // And an hour forward does not cut it short.
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(2.0));
    EXPECT_FALSE(Interstitial());
}

TEST_F(AdsCoreTest, NoInterstitialStartsOverARewardedAdOrBeforeTheModuleIsUp)
{
    // A show of 120 frames is still running when the interstitial is requested a few frames later.
    rewarded->frames = 120;
    std::vector<bool> answers;
    Ads_Core::ShowRewarded(Record(answers));
    Frame();
    ASSERT_EQ(Ads_Core::RewardedAd->State(), QVR::Core::Ads::AdDelegateState::Showing)
        << "the waterfall follows its unit";
    log.Clear();
    interstitial->ready = true;
    Ads_Core::ShowInterstitial();
    Frames(3);
    EXPECT_EQ(interstitial->shows, 0);
    // The request is turned down because of the running ad and not because of pacing, so this is
    // the only line logged.
    EXPECT_THAT(log.Messages(), ElementsAre(kShowing));

    // Lets the 120 frames run out first, so that the refusal below is due to the missing waterfall
    // and not to a running ad.
    Frames(150);
    Ads_Core::Interstitial.reset();
    log.Clear();
    EXPECT_FALSE(Ads_Core::CanShowInterstitial());
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("[Ads] Ads module not initialized yet"));
}

TEST_F(AdsCoreTest, ARewardedShowPushesTheNextInterstitialOutAndPaysItsOwnCallbackOnce)
{
    rewarded->reward = true;
    std::vector<bool> first;
    std::vector<bool> second;
    Ads_Core::ShowRewarded(Record(first));
    Ads_Core::ShowRewarded(Record(second));
    // No frame has passed since the call, so the answer came from inside ShowRewarded itself.
    EXPECT_THAT(second, ElementsAre(false)) << "a second show while one runs hears false at once";
    // An interstitial unit finishing during the rewarded show pays nobody.
    interstitial->Finish(true);
    Frames(6);
    // Exactly one answer, although two units have reported a finish through the shared event by
    // now.
    EXPECT_THAT(first, ElementsAre(true));
    // The subscription made for the show is gone, so a later finish cannot pay the same callback
    // again.
    EXPECT_TRUE(AdDelegate::OnAdFinished.Empty());
    // No interstitial has run in this test, so without the rewarded show this one would have been
    // let through as the first.
    EXPECT_FALSE(Interstitial()) << "the rewarded show reset the pacing";
}

TEST_F(AdsCoreTest, ANotReadyRewardedAdAnswersFalseAtOnceAndLeavesPacingAlone)
{
    rewarded->ready = false;
    std::vector<bool> answers;
    Ads_Core::ShowRewarded(Record(answers));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Ads_Core::IsRewardedAdReady());
    // Nothing was shown, so the pause did not start and the first interstitial still passes.
    EXPECT_TRUE(Interstitial());
}

TEST_F(AdsCoreTest, TheRemoteSwitchesDecideWhichUnitsAreBuilt)
{
    auto& remote = Engine::Resources::AddAsset<ScriptedRemoteConfig>("RemoteConfig");
    remote.PublishBool("enable_rewarded_ads", false);
    remote.PublishInt("native_ad_start", 2);
    module->InitInterstitialAds();
    module->InitRewardedAds();
    module->InitBannerAds();
    // Only the rewarded switch was published, as false; the interstitial and banner switches take
    // their defaults and let the builds through.
    EXPECT_EQ(module->interstitialBuilds, 1);
    EXPECT_EQ(module->rewardedBuilds, 0);
    EXPECT_EQ(module->bannerBuilds, 1);
    // The remote value sets how many native ad requests are skipped. The two calls below are
    // refused and count it down from 2 to 0.
    EXPECT_EQ(Ads_Core::qvNativeAdSkipsCount, 2);
    EXPECT_FALSE(Ads_Core::ShowQvNativeAd(nullptr, false));
    EXPECT_FALSE(Ads_Core::ShowQvNativeAd(nullptr, false));
    EXPECT_EQ(Ads_Core::qvNativeAdSkipsCount, 0);
}

// A banner that is on screen as soon as it is asked to be.
class InstantBanner : public BannerDelegate {
public:
    InstantBanner() : BannerDelegate("banner", 1) {}
    std::vector<std::string> calls;
    void Show(Position position) override
    {
        calls.push_back("Show " + QVR::Core::Ads::ToString(position));
        // Reported from within Show, so the banner counts as visible before the call returns and
        // the next location can be registered at once.
        TriggerBannerShown("test", position);
    }
    Rect GetRectOnScreen() override { return {}; }
    void Hide() override
    {
        calls.push_back("Hide");
        TriggerBannerHidden();
    }
};

TEST_F(AdsCoreTest, ABannerShowsAtARegisteredLocationStaysAcrossLocationsAndHidesElsewhere)
{
    auto banner = std::make_shared<InstantBanner>();
    Ads_Core::Banner = banner;
    Ads_Core::RegisterBannerSceneLocation("MainMenu", BannerDelegate::Position::BottomCenter, nullptr);
    Ads_Core::RegisterBannerSceneLocation("PauseMenu", BannerDelegate::Position::TopLeft, nullptr);
    // An empty location name is ignored, which is why the map ends with two entries.
    Ads_Core::RegisterBannerSceneLocation("", BannerDelegate::Position::TopLeft, nullptr);

    Ads_Core::RegisterSceneLocation("MainMenu");
    Ads_Core::RegisterSceneLocation("MainMenu");
    // PauseMenu asks for TopLeft, but a banner already on screen is left alone: it stays at
    // BottomCenter and Show is not called again.
    Ads_Core::RegisterSceneLocation("PauseMenu");
    Ads_Core::RegisterSceneLocation(std::nullopt);
    // The second request to hide is logged, but the banner is already hidden and gets no second
    // Hide call.
    Ads_Core::RegisterSceneLocation(std::nullopt);

    EXPECT_THAT(banner->calls, ElementsAre("Show BottomCenter", "Hide"));
    EXPECT_THAT(log.Messages(),
                ElementsAre("[Ads] Show Banner : MainMenu", "[Ads] Hide Banner : ", "[Ads] Hide Banner : "));
    EXPECT_EQ(BannerDelegate::SceneLocationToPosition.size(), 2u);
}

TEST_F(AdsCoreTest, NoBannerOnATvOrWithoutTheBannerUnit)
{
    Ads_Core::RegisterBannerSceneLocation("MainMenu", BannerDelegate::Position::BottomCenter, nullptr);
    Ads_Core::RegisterSceneLocation("MainMenu");
    // The location is registered, but with no banner unit the call ends on the hiding path.
    EXPECT_THAT(log.Messages(), ElementsAre("[Ads] Hide Banner : MainMenu"));

    auto banner = std::make_shared<InstantBanner>();
    Ads_Core::Banner = banner;
    Engine::SystemInfo::SetDeviceModel("AFTMM");
    // The device form is worked out here, so the new model has no effect until detection runs
    // again.
    QVRManager::DetectEnvironment();
    ASSERT_TRUE(QVRManager::IsTV());
    log.Clear();
    Ads_Core::RegisterSceneLocation("MainMenu");
    EXPECT_THAT(log.Messages(), ElementsAre("[Ads] Ads are not allowed on TV", "[Ads] Hide Banner : MainMenu"));
    // The banner was never shown, so the hiding path only logs and does not call Hide on it.
    EXPECT_THAT(banner->calls, IsEmpty());
}

} // namespace
