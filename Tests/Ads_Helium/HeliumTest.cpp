/*
 * Runs the Helium ad network against a scripted ads SDK on simulated time and checks states,
 * events and log lines. Each test first scripts how loads, shows or banners will end, then starts
 * the SDK, lets seconds or frames pass and reads the outcome. The base fixture builds the host,
 * the manager and a network with one placement of each kind; the banner fixture goes further and
 * starts everything through the manager. Since the checks compare whole event lists, tests clear
 * the recorded events or the log right before the part they examine.
 */
#include "Support/EngineFixture.h"

#include "Core/Ads/AdsTestSupport.h"

#include "Ads_Helium/Scripts/AdNetwork_Helium.h"
#include "Ads_Helium/Scripts/HeliumAdDelegate.h"
#include "Ads_Helium/Scripts/HeliumBannerAdDelegate.h"
#include "Core/Scripts/Core/Ads/AdManager.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Utils/NexoUtils.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Ads/AdsSdk.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using AdsTest::AdEvents;
using Engine::Ads::AdsSdk;
using QVR::QVRManager;
using QVR::Ads::AdManager;
using QVR::Ads::Helium::AdNetwork_Helium;
using QVR::Ads::Helium::HeliumAdDelegate;
using QVR::Ads::Helium::HeliumBannerAdDelegate;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Ads::AdDelegateState;
using QVR::Core::Ads::BannerDelegate;
using QVR::Core::Logging::QVLog;
using QVR::Core::Modules::Ads_Core;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class HeliumTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The ads flag is part of the mask because many checks below read lines that begin with
        // "[Ads]".
        QVLog::SetContextMask(68 | QVLog::FlagAds);
        QVRManager::DetectEnvironment();
        host = &Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
        manager = &Engine::Resources::AddAsset<AdManager>("AdManager");
        network = &Engine::Resources::AddAsset<AdNetwork_Helium>("AdNetwork_Helium");
        network->InterstitialPlacement = "inter-1";
        network->RewardedPlacement = "reward-1";
        network->BannerPlacement = "banner-1";
        events = std::make_unique<AdEvents>();
    }

    void StartSdk()
    {
        network->Init(*manager);
        // The SDK starts 3 s after Init and needs a little longer to report back, so 3.6 s covers
        // both.
        Seconds(3.6);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on and fails
        // at its own checks.
        ASSERT_TRUE(AdNetwork_Helium::IsInitialized);
    }

    std::shared_ptr<HeliumAdDelegate> Rewarded()
    {
        // The cast is unchecked and relies on the network making rewarded units of exactly this
        // kind.
        return std::static_pointer_cast<HeliumAdDelegate>(network->CreateRewardedDelegate(nullptr));
    }

    // Shows the unit to its end; the reward flag it finished with, none when it raised nothing.
    std::optional<bool> Show(const std::shared_ptr<AdDelegate>& unit, double seconds = 3.0)
    {
        // Declared before the subscription, whose callback writes to it by reference: locals are
        // destroyed in reverse order, so the listener goes first.
        std::optional<bool> finished;
        const Engine::Subscription listening =
            AdDelegate::OnAdFinished.Listen([&finished](bool reward) { finished = reward; });
        host->StartCoroutine(unit->ShowAd());
        Seconds(seconds);
        // Three results are possible: true for a finish with a reward, false for one without, and
        // empty when no finish was raised within the given seconds.
        return finished;
    }

    QVRManager* host = nullptr;
    AdManager* manager = nullptr;
    AdNetwork_Helium* network = nullptr;
    std::unique_ptr<AdEvents> events;
};

TEST_F(HeliumTest, TheSdkStartsThreeSecondsAfterInitWithThePrivacyFlagsAndCredentialsThatAreNeverLogged)
{
    Engine::Ads::AdsSdkSettings::Set({"app-123", "sig-secret"});
    Engine::Application::SetIsDebugBuild(true);
    network->SetGDPR = true;
    network->SetUserConsent = true;
    network->SetCCPAConsent = true;
    network->Init(*manager);
    Seconds(2.9);
    // The clock reads 2.9 s here and 3.1 s at the next check, so the two together fix the start at
    // about 3 s.
    EXPECT_FALSE(AdsSdk::flagsAtStart().has_value());
    Seconds(0.2);
    const auto flags = AdsSdk::flagsAtStart();
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(flags->gdpr, true);
    // The test does not set this flag, so false is what the network passes by itself.
    EXPECT_EQ(flags->coppa, false);
    EXPECT_EQ(flags->consent, true);
    EXPECT_EQ(flags->ccpa, true);
    // No test mode is set on the network; the debug build chosen above is what goes with this
    // value.
    EXPECT_EQ(flags->testMode, true);
    EXPECT_EQ(AdsSdk::startedAppId(), "app-123");
    EXPECT_EQ(AdsSdk::startedAppSignature(), "sig-secret");
    // At 3.1 s the SDK has been started but has not answered yet; starting alone must not count as
    // initialised. The answer is in by 3.7 s.
    EXPECT_FALSE(AdNetwork_Helium::IsInitialized);
    Seconds(0.6);
    EXPECT_TRUE(AdNetwork_Helium::IsInitialized);
    EXPECT_TRUE(log.Contains("didStart: "));
    // Messages without a type covers every recorded line, so the credentials must not turn up at
    // any log level.
    for (const auto& line : log.Messages()) {
        EXPECT_THAT(line, Not(HasSubstr("app-123")));
        EXPECT_THAT(line, Not(HasSubstr("sig-secret")));
    }
}

TEST_F(HeliumTest, AStartErrorIsOnlyLoggedAndLoadsGoOn)
{
    AdsSdk::SetStartError("invalid app id");
    AdsSdk::ScriptLoad("reward-1", {});
    // StartSdk also asserts IsInitialized, so this line already shows that the network counts as
    // initialised in spite of the error.
    StartSdk();
    EXPECT_TRUE(log.Contains("didStart: invalid app id"));
    auto unit = Rewarded();
    unit->LoadAd();
    Seconds(1.0);
    EXPECT_TRUE(unit->IsReady());
}

// One scripted load outcome with all that must follow from it. State and ready are separate, since
// a load can end as Loaded without an ad to show; events and errors are complete lists in order,
// so an extra line fails the case as well.
struct LoadCase {
    const char* name;
    AdsSdk::LoadOutcome outcome;
    double seconds;
    AdDelegateState state;
    bool ready;
    std::vector<std::string> events;
    std::vector<std::string> errors;
};

// GoogleTest finds this by argument lookup and prints the case name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class HeliumLoadTest : public HeliumTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(HeliumLoadTest, EveryLoadOutcomeEndsTheLoadWithItsStateEventsAndLines)
{
    const LoadCase& c = GetParam();
    AdsSdk::LoadScript script;
    script.outcome = c.outcome;
    // The text is set for every case, but only NoFill and Throw expect it in the log. The timeout
    // case expects a message of its own, which the SDK did not supply.
    script.error = c.outcome == AdsSdk::LoadOutcome::Throw ? "SDK crashed" : "No Fill";
    AdsSdk::ScriptLoad("reward-1", script);
    StartSdk();
    auto unit = Rewarded();
    std::vector<std::string> loads;
    AdDelegate::OnAdLoadComplete.Subscribe([&loads](AdDelegate::AdType type, bool ok) {
        loads.push_back(QVR::Core::Ads::ToString(type) + (ok ? " ok" : " failed"));
    });
    // Drops the lines from the SDK's start, because the error list is compared as a whole below.
    log.Clear();
    unit->LoadAd();
    Seconds(c.seconds);
    EXPECT_EQ(unit->State(), c.state);
    EXPECT_EQ(unit->IsReady(), c.ready);
    EXPECT_EQ(events->ads, c.events);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
    EXPECT_THAT(log.Messages(Engine::LogType::Log), Contains("[Ads] Loading rewarded ad for placement: Default"));
    // Whatever the outcome, the completion event must come exactly once: none would leave a
    // listener waiting, and two would count one load twice.
    EXPECT_EQ(loads.size(), 1u);
}

// Before a fill the partner reads "unknown" and the revenue 0.000. A filled load changes just
// these two parts, to "admob" and 0.002 in the Fill case.
const std::string kRequested = "Requested(Default/reward-1/helium/rewarded/unknown/0.000)";
const std::string kFailed = "LoadFailed(Default/reward-1/helium/rewarded/unknown/0.000)";

// The seconds fit each outcome: 1.0 for an answer from the SDK, 0.1 for an exception, which must
// end the load almost at once, and 30.2 to pass the 30 s limit. FillWithoutAnAd ends as Loaded but
// not ready, with the partner still unknown and no error line.
INSTANTIATE_TEST_SUITE_P(Outcomes, HeliumLoadTest,
                         testing::Values(LoadCase{"Fill",
                                                  AdsSdk::LoadOutcome::Fill,
                                                  1.0,
                                                  AdDelegateState::Loaded,
                                                  true,
                                                  {kRequested, "Loaded(Default/reward-1/helium/rewarded/admob/0.002)"},
                                                  {}},
                                         LoadCase{"NoFill",
                                                  AdsSdk::LoadOutcome::NoFill,
                                                  1.0,
                                                  AdDelegateState::Free,
                                                  false,
                                                  {kRequested, kFailed},
                                                  {"[Ads] No Fill"}},
                                         LoadCase{"ThrownByTheSdk",
                                                  AdsSdk::LoadOutcome::Throw,
                                                  0.1,
                                                  AdDelegateState::Free,
                                                  false,
                                                  {kRequested, kFailed},
                                                  {"[Ads] SDK crashed"}},
                                         LoadCase{"NeverAnsweredTimesOut",
                                                  AdsSdk::LoadOutcome::NeverAnswer,
                                                  30.2,
                                                  AdDelegateState::Free,
                                                  false,
                                                  {kRequested, kFailed},
                                                  {"[Ads] Load timed out after 30 s"}},
                                         LoadCase{
                                             "FillWithoutAnAd",
                                             AdsSdk::LoadOutcome::FillWithoutAd,
                                             1.0,
                                             AdDelegateState::Loaded,
                                             false,
                                             {kRequested, "Loaded(Default/reward-1/helium/rewarded/unknown/0.000)"},
                                             {}}),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// TEST_F on the parameterised fixture makes this run once, outside the table of cases, so it must
// not call GetParam.
TEST_F(HeliumLoadTest, LoadsAskedBeforeTheSdkStartedBecomeOneLoad)
{
    AdsSdk::SetDefaultLoad(AdsSdk::LoadScript{});
    network->Init(*manager);
    auto unit = Rewarded();
    unit->LoadAd();
    unit->LoadAd();
    // All three calls fall before the start at 3 s: two at 0 s and one at 1.5 s.
    Seconds(1.5);
    unit->LoadAd();
    EXPECT_EQ(unit->State(), AdDelegateState::Free) << "untouched while the SDK starts";
    // The clock then stands at 5.5 s, which leaves time for the start, its answer and the load.
    // One load for three calls shows that the early requests were merged.
    Seconds(4.0);
    EXPECT_EQ(AdsSdk::LoadCount("reward-1"), 1);
    EXPECT_TRUE(unit->IsReady());
}

TEST_F(HeliumTest, ARewardedShowPaysOnceThenTheNextShowClosedEarlyPaysNothing)
{
    // Scripts are used up in order, one for each load or show: the first pair serves the paid
    // show, the second pair the one closed early.
    AdsSdk::ScriptLoad("reward-1", {});
    AdsSdk::ScriptLoad("reward-1", {});
    AdsSdk::ShowScript paid;
    paid.reward = true;
    paid.click = true;
    // These values differ from the 0.002 and "admob" of the load on purpose: they let the checks
    // below tell which source an event takes its numbers from.
    paid.revenue = Engine::ParseJson(R"({"ad_revenue": 0.004, "network_name": "unity"})");
    AdsSdk::ScriptShow("reward-1", paid);
    AdsSdk::ShowScript closedEarly;
    closedEarly.outcome = AdsSdk::ShowOutcome::NeverEnds;
    AdsSdk::ScriptShow("reward-1", closedEarly);
    StartSdk();
    auto unit = Rewarded();
    unit->LoadAd();
    Seconds(1.0);
    // Removes the request and load events, so that the comparison below sees the show alone.
    events->ads.clear();

    EXPECT_EQ(Show(unit), true);
    EXPECT_FALSE(unit->IsReady()) << "a closed ad is gone";
    EXPECT_EQ(unit->State(), AdDelegateState::Free);
    // The SDK tells both the request and the ad; each counts once.
    EXPECT_EQ(events->ads, (std::vector<std::string>{
                               "Shown(Default/reward-1/helium/rewarded/admob/0.002)",
                               "RecordImpression{ad_revenue=0.004, partner=unity, network=helium}",
                               "Clicked(Default/reward-1/helium/rewarded/admob/0.002)",
                               "RewardGranted(Default/reward-1/helium/rewarded/admob/0.002)",
                           }));

    unit->LoadAd();
    Seconds(1.0);
    // Show is not used here, because its subscription would end before the ad is closed; this
    // listener has to stay on through the dismissal.
    std::optional<bool> finished;
    AdDelegate::OnAdFinished.Subscribe([&finished](bool reward) { finished = reward; });
    host->StartCoroutine(unit->ShowAd());
    Seconds(5.0);
    EXPECT_EQ(unit->State(), AdDelegateState::Showing) << "the ad stays up until the player closes it";
    EXPECT_FALSE(finished.has_value());
    // Stands in for the player closing the ad. The two frames after it give the waiting show
    // routine time to notice.
    ASSERT_TRUE(AdsSdk::DismissShowing());
    Frames(2);
    // The optional has to hold false: the finish was raised, but without a reward. An empty one
    // would mean that it was never raised.
    EXPECT_EQ(finished, false);
}

TEST_F(HeliumTest, AShowErrorClearsTheBrokenAdAndAnExpiredAdIsGone)
{
    // A default is used because the test loads twice and both loads have to fill.
    AdsSdk::SetDefaultLoad(AdsSdk::LoadScript{});
    AdsSdk::ShowScript broken;
    broken.outcome = AdsSdk::ShowOutcome::Error;
    broken.error = "Renderer failed";
    AdsSdk::ScriptShow("inter-1", broken);
    StartSdk();
    auto unit = network->CreateInterstitialDelegate(nullptr);
    unit->LoadAd();
    Seconds(1.0);
    events->ads.clear();
    // A show that fails still raises the finish event, with no reward, so whoever waits for the
    // end of the ad is released.
    EXPECT_EQ(Show(unit, 0.5), false);
    EXPECT_FALSE(unit->IsReady());
    EXPECT_THAT(events->ads, ElementsAre("ShowFailed(Default/inter-1/helium/interstitial/admob/0.002)"));
    // ElementsAre demands exactly this one error line in the whole run, start and load included.
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("[Ads] Renderer failed"));

    unit->LoadAd();
    Seconds(1.0);
    ASSERT_TRUE(unit->IsReady());
    AdsSdk::ExpireAds("inter-1");
    // Checked without letting a frame pass: the unit must see the expiry as soon as it is asked.
    EXPECT_FALSE(unit->IsReady());
    EXPECT_EQ(unit->State(), AdDelegateState::Free);
    // Unlike the failed show above, this gives an empty result, not false, because no show was
    // begun.
    EXPECT_EQ(Show(unit, 0.5), std::nullopt) << "a unit with nothing to show raises nothing";
}

// A revenue table as the SDK might send it, in JSON, and the text of the event that must come out
// of it.
struct RevenueCase {
    const char* name;
    const char* table;
    const char* map;
};

void PrintTo(const RevenueCase& c, std::ostream* os) { *os << c.name; }

class HeliumRevenueTest : public HeliumTest, public testing::WithParamInterface<RevenueCase> {};

// Calls the static function directly, so no SDK start is needed. The "P" passed here goes to the
// log line; the placement in the event comes from the table, as the "Neither" case shows by having
// none.
TEST_P(HeliumRevenueTest, ImpressionRevenueTakesTheDocumentThenTheFlatKeys)
{
    AdNetwork_Helium::LogAdRevenueData("P", Engine::ParseJson(GetParam().table));
    EXPECT_THAT(events->ads, ElementsAre(std::string("RecordImpression") + GetParam().map));
    EXPECT_TRUE(log.Contains("Impression level revenue data for placement: P"));
}

// "Ilrd" holds its data as JSON text inside a JSON string, and "Flat" has the same keys at the top
// level; both must give the same event. The keys are renamed on the way, for example network_name
// to partner and placement_type to ad_type. With a broken inner document the flat keys are used,
// which is why country DE survives, and keys that are absent are left out instead of being written
// empty.
INSTANTIATE_TEST_SUITE_P(
    Tables, HeliumRevenueTest,
    testing::Values(
        RevenueCase{
            "Ilrd",
            R"({"ilrd": "{\"network_name\": \"admob\", \"placement_name\": \"P\", \"placement_type\": \"rewarded\", \"country\": \"IN\", \"ad_revenue\": 0.002}"})",
            "{ad_revenue=0.002, partner=admob, placement=P, ad_type=rewarded, country=IN, network=helium}"},
        RevenueCase{
            "Flat",
            R"({"network_name": "admob", "placement_name": "P", "placement_type": "rewarded", "country": "IN", "ad_revenue": 0.002})",
            "{ad_revenue=0.002, partner=admob, placement=P, ad_type=rewarded, country=IN, network=helium}"},
        RevenueCase{"Neither", R"({"other": 1})", "{network=helium}"},
        RevenueCase{"BrokenIlrd", R"({"ilrd": "{not json", "country": "DE"})", "{country=DE, network=helium}"}),
    [](const testing::TestParamInfo<RevenueCase>& info) { return std::string(info.param.name); });

TEST_F(HeliumTest, BannerPositionsMapToTheSdkLocationsAndNoneIsTopRight)
{
    // None names no place on the screen, yet the SDK needs one, so the fallback is pinned here.
    EXPECT_EQ(HeliumBannerAdDelegate::LocationOf(BannerDelegate::Position::None),
              Engine::Ads::ScreenLocation::TopRight);
    EXPECT_EQ(HeliumBannerAdDelegate::LocationOf(BannerDelegate::Position::BottomLeft),
              Engine::Ads::ScreenLocation::BottomLeft);
    EXPECT_EQ(HeliumBannerAdDelegate::LocationOf(BannerDelegate::Position::TopCenter),
              Engine::Ads::ScreenLocation::TopCenter);
}

// Brings the network up through the manager, as banners follow the scene locations and the shared
// banner unit, which a bare network Init in the base fixture does not show. Two locations have a
// banner, at different positions, so a test can tell which request a banner belongs to.
class HeliumBannerTest : public HeliumTest {
protected:
    void SetUp() override
    {
        HeliumTest::SetUp();
        // Banner use and the location table are set before the manager's Init, which starts the
        // network with them.
        network->bannerAds = true;
        network->bannerMetaDatas = {{"MainMenu", BannerDelegate::Position::BottomCenter},
                                    {"LevelComplete", BannerDelegate::Position::TopCenter}};
        manager->AdNetworks.emplace_back(network);
        QVR::Core::Utils::NexoUtils::Instance().IsInitialized = true;
        manager->Init(*host);
        Seconds(5.5);
        // The tests dereference the banner unit, so without it the set-up fails here and the test
        // body is skipped.
        ASSERT_NE(Ads_Core::Banner, nullptr);
        log.Clear();
    }
};

TEST_F(HeliumBannerTest, ABannerComesUpAtItsLocationAfterItsLoadAndGoesWhenTheLocationIsLeft)
{
    AdsSdk::ScriptBanner("banner-1", {});
    QVRManager::RegisterSceneLocation("MainMenu");
    // Registering the location only starts the load; nothing may appear before the load has ended.
    EXPECT_THAT(AdsSdk::BannersOnScreen(), IsEmpty());
    Seconds(1.0);
    ASSERT_EQ(AdsSdk::BannersOnScreen().size(), 1u);
    EXPECT_EQ(AdsSdk::BannersOnScreen()[0].location, Engine::Ads::ScreenLocation::BottomCenter);
    EXPECT_EQ(BannerDelegate::ActiveBanner(), Ads_Core::Banner.get());
    EXPECT_TRUE(log.Contains("Banner Ad Loaded Successfully"));

    // "Game" has no entry in the location table, so entering it amounts to leaving the banner's
    // location.
    QVRManager::RegisterSceneLocation("Game");
    EXPECT_THAT(AdsSdk::BannersOnScreen(), IsEmpty());
    EXPECT_EQ(BannerDelegate::ActiveBanner(), nullptr);
    // Zero views means that the view is destroyed and not merely hidden; a hidden one would still
    // be counted.
    EXPECT_EQ(AdsSdk::BannerViewCount(), 0);
}

TEST_F(HeliumBannerTest, ALocationLeftDuringTheLoadGetsNoBannerAndNoSecondViewIsEverKept)
{
    // Two scripts for the two loads this test expects: one that is abandoned and one that is
    // shown.
    AdsSdk::ScriptBanner("banner-1", {});
    AdsSdk::ScriptBanner("banner-1", {});
    QVRManager::RegisterSceneLocation("MainMenu");
    Seconds(0.2);
    // An empty location while the load is still under way. The 2 s that follow let its answer
    // arrive, and that answer must not bring up a banner.
    QVRManager::RegisterSceneLocation(std::nullopt);
    Seconds(2.0);
    EXPECT_THAT(AdsSdk::BannersOnScreen(), IsEmpty()) << "the run plays without a banner over it";
    EXPECT_EQ(BannerDelegate::ActiveBanner(), nullptr);

    QVRManager::RegisterSceneLocation("LevelComplete");
    // Follows at once, while the load for "LevelComplete" is still pending.
    QVRManager::RegisterSceneLocation("MainMenu");
    EXPECT_EQ(AdsSdk::BannerViewCount(), 1) << "a show during a pending load starts no second view";
    Seconds(1.0);
    ASSERT_EQ(AdsSdk::BannersOnScreen().size(), 1u);
    // The banner keeps the position of the request that started the load, TopCenter; "MainMenu"
    // would have asked for BottomCenter.
    EXPECT_EQ(AdsSdk::BannersOnScreen()[0].location, Engine::Ads::ScreenLocation::TopCenter);
}

TEST_F(HeliumBannerTest, AFailedBannerLoadIsLoggedAndTheNextLocationTriesAgain)
{
    // The error comes 0.2 s after the load begins, so the check at 0.5 s is past it. The second
    // script lets the next attempt succeed.
    AdsSdk::ScriptBanner("banner-1", {AdsSdk::BannerOutcome::Error, 0.2, "No Fill"});
    AdsSdk::ScriptBanner("banner-1", {});
    QVRManager::RegisterSceneLocation("MainMenu");
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("Error in Loading Banner Ad: No Fill"));
    EXPECT_EQ(BannerDelegate::ActiveBanner(), nullptr);
    // The failed load must leave nothing pending behind, or this show would be ignored like the
    // one made during a load in the test above.
    QVRManager::RegisterSceneLocation("LevelComplete");
    Seconds(1.0);
    EXPECT_EQ(AdsSdk::BannersOnScreen().size(), 1u);
}

} // namespace
