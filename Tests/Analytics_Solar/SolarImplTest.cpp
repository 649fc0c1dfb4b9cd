/*
 * Checks how SolarImpl translates hub events, clicks, ad revenue and attribution answers into
 * calls on the analytics SDK. Each fixture test calls Start, which runs Init and connects the
 * module to the static EventsMuliplexer; events sent to the hub then show up in the record list of
 * AnalyticsSdk. TrackedEvents renders the plain events from that list as text, while clicks and
 * impressions are picked out by their record kind. The SDK's answers are scripted through static
 * calls such as SetInitAnswer and FailCalls, so a test that changes the init answer must do so
 * before Start.
 */
#include "Analytics_Solar/Scripts/SolarImpl.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Analytics/AnalyticsSdk.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include "Support/EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::LogType;
using Engine::Analytics::AnalyticsSdk;
using Engine::Analytics::SdkMap;
using Engine::Analytics::SdkValue;
using QVR::Analytics::SolarImpl;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Analytics::EventsMuliplexer;
using QVR::Core::Analytics::IAdEvents;
using QVR::Core::Analytics::ParameterMap;
using testing::ElementsAre;
using Kind = AnalyticsSdk::Record::Kind;

std::string Text(const SdkValue& value)
{
    return std::visit(
        [](const auto& v) { return QVR::Core::Analytics::ParameterValue(v).ToText() + "/" + typeid(v).name(); }, value);
}

// "name {key=value/type, ...}" for each event the SDK tracked.
std::vector<std::string> TrackedEvents()
{
    std::vector<std::string> out;
    for (const auto& record : AnalyticsSdk::Records()) {
        // Initialization, click and impression records share the same list and are left out here;
        // tests that need them filter by their own kind.
        if (record.kind != Kind::TrackEvent) {
            continue;
        }
        std::string line = record.name + " {";
        for (const auto& [key, value] : record.parameters) {
            // The line ends in an opening brace only before the first parameter, which is how the
            // comma is left out there: "player_die {" grows to "player_die {spot=track/..." and
            // then ", segment_index=4/..." follows.
            line += (line.back() == '{' ? "" : ", ") + key + "=" + Text(value);
        }
        out.push_back(line + "}");
    }
    return out;
}

class SolarImplTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        solar = &Engine::Resources::AddAsset<SolarImpl>("SolarImpl");
        // Expected as the name of the PreInitialize record, and searched for in the log, where it
        // must not appear.
        solar->appKey = "solar-test-key";
        host = &Engine::GameObject::Create("QVRManager").AddComponent<QVR::QVRManager>();
    }

    // Kept apart from SetUp so that a test can change how the SDK answers initialization before
    // Init runs.
    void Start() { solar->Init(*host); }

    // Placement id, placement and network are the same for each bid; only the ad type, partner and
    // bid value vary, since these decide the platform name, the type number and the click
    // threshold.
    static IAdEvents::AdBidDetails Bid(AdDelegate::AdType type, const char* partner, float bid)
    {
        IAdEvents::AdBidDetails details(type, "rv-placement-1", "rewarded", "helium");
        details.SetPartner(partner);
        details.SetBidValue(bid);
        return details;
    }

    SolarImpl* solar = nullptr;
    QVR::QVRManager* host = nullptr;
};

// Type names as Text prints them. With F in the expected text, a bid value sent as a double or as
// a string would fail the comparison.
const std::string S = typeid(std::string).name();
const std::string I = typeid(int).name();
const std::string F = typeid(float).name();

TEST_F(SolarImplTest, InitStartsTheSdkWithItsPrivacySettingsAndListensToTheHub)
{
    Start();

    const auto records = AnalyticsSdk::Records();
    // Stops the test if a record is absent, because both are read by index. The order matters too:
    // PreInitialize with the app key comes before Initialize with the settings.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, Kind::PreInitialize);
    EXPECT_EQ(records[0].name, "solar-test-key");
    EXPECT_EQ(records[1].kind, Kind::Initialize);
    const auto& settings = *records[1].settings;
    EXPECT_FALSE(settings.debugMode);
    EXPECT_TRUE(settings.logEnabled);
    // One check for six flags: the expression is false only if each of them is off.
    EXPECT_FALSE(settings.gdprArea || settings.adPersonalization || settings.adUserData || settings.report2G ||
                 settings.coppa || settings.kidsApp);
    EXPECT_EQ(settings.attributionWaitInterval, 0);
    EXPECT_TRUE(records[1].remoteConfig->enabled);
    EXPECT_EQ(records[1].remoteConfig->mergeType, 0);
    EXPECT_EQ(EventsMuliplexer::ListenerCount(), 1u);
    // The SDK completes initialization by itself here, as no other answer was set. The next test
    // takes that answer away.
    EXPECT_TRUE(log.Contains("QVR Solar >> SDK initialization completed"));
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.find("solar-test-key"), std::string::npos) << "the app key is never logged: " << message;
    }
}

TEST_F(SolarImplTest, AnInitCompletedWithAnErrorCodeLogsTheCode)
{
    // With no answer set, initialization stays pending after Start, so the test can first see that
    // no completion is logged and then deliver code 3 itself.
    AnalyticsSdk::SetInitAnswer(std::nullopt);
    Start();
    EXPECT_FALSE(log.Contains("QVR Solar >> SDK initialization completed"));

    AnalyticsSdk::CompleteInitialization(3);
    EXPECT_TRUE(log.Contains("QVR Solar >> SDK initialization completed : 3"));
}

TEST_F(SolarImplTest, EveryHubEventBecomesAnSdkEventReportedAtOnce)
{
    Start();
    auto& hub = EventsMuliplexer::Instance;
    const auto bid = Bid(AdDelegate::AdType::rewarded, "admob", 2.5f);
    hub.Log("first_launch");
    hub.Log("player_die", ParameterMap{{"spot", "track"}, {"segment_index", 4}});
    // The same bid gives two sets of parameters: requested and load failed carry neither partner
    // nor bid value, although the bid has both.
    hub.Requested(bid);
    hub.Loaded(bid);
    // A shown ad is tracked under the name ad_impression.
    hub.Shown(bid);
    hub.RewardGranted(bid);
    hub.LoadFailed(bid);
    hub.ShowFailed(bid);
    hub.Started("Level_3", 0);
    // A start can carry a score or a map. The score becomes a score parameter, and the map's
    // entries are appended after level_name; an empty map, as in the Failed call below, leaves
    // level_name alone.
    hub.Started("Level_3", ParameterMap{{"mode", "story"}});
    hub.Completed("Level_3", 420);
    hub.Failed("Level_3", ParameterMap{});
    hub.Sink(30, "coin", "currency", ParameterMap{{"spot", "character_select"}});
    hub.Source(2, "gem", "currency", ParameterMap{});
    // Produces no SDK event, so fifteen hub calls lead to fourteen tracked events.
    hub.LogError("ignored", ParameterMap{});

    // The four parameters present in each ad event here; the next string adds partner and bid
    // value for the events that have them.
    const std::string ad = "placement=rewarded/" + S + ", placement_id=rv-placement-1/" + S + ", network=helium/" + S +
                           ", ad_type=rewarded/" + S;
    const std::string full = ad + ", partner=admob/" + S + ", bid_value=2.5/" + F;
    EXPECT_THAT(TrackedEvents(),
                ElementsAre("first_launch {}", "player_die {spot=track/" + S + ", segment_index=4/" + I + "}",
                            "ad_requested {" + ad + "}", "ad_loaded {" + full + "}", "ad_impression {" + full + "}",
                            "ad_rewarded {" + full + "}", "ad_load_failed {" + ad + "}",
                            "ad_show_failed {" + full + "}",
                            "level_started {level_name=Level_3/" + S + ", score=0/" + I + "}",
                            "level_started {level_name=Level_3/" + S + ", mode=story/" + S + "}",
                            "level_completed {level_name=Level_3/" + S + ", score=420/" + I + "}",
                            "level_failed {level_name=Level_3/" + S + "}",
                            "resource_sink {amount=30/" + I + ", item=coin/" + S + ", item_type=currency/" + S +
                                ", spot=character_select/" + S + "}",
                            "resource_source {amount=2/" + I + ", item=gem/" + S + ", item_type=currency/" + S + "}"));
    // Tracking and sending are counted separately by the SDK. Equal numbers show that no event is
    // left waiting in a queue.
    EXPECT_EQ(AnalyticsSdk::SentEventNames().size(), 14u) << "each event is reported immediately";
    EXPECT_TRUE(log.Contains("QVR Solar >> Event Logging : level_completed"));
}

TEST_F(SolarImplTest, AnExtraParameterThatRepeatsAFixedKeyDropsTheEventForThisSdkOnly)
{
    Start();
    // The repeated key makes the event disappear as a whole; neither value wins. The same holds
    // below, where the fixed amount is 5 and the extra one is 6.
    EventsMuliplexer::Instance.Started("Level_2", ParameterMap{{"level_name", "other"}});
    EventsMuliplexer::Instance.Sink(5, "coin", "currency", ParameterMap{{"amount", 6}});
    EXPECT_TRUE(TrackedEvents().empty());
}

TEST_F(SolarImplTest, AClickIsReportedToTheSdkOnlyBelowTheBidThresholdAndAlwaysSentAsAdClick)
{
    Start();
    // The bids lie on either side of the threshold: 0.5 gives a click record and an ad_click
    // event, 150 gives the ad_click event alone.
    EventsMuliplexer::Instance.Clicked(Bid(AdDelegate::AdType::rewarded, "admob", 0.5f));
    EventsMuliplexer::Instance.Clicked(Bid(AdDelegate::AdType::interstitial, "vungle", 150.0f));

    std::vector<AnalyticsSdk::AdClick> clicks;
    for (const auto& record : AnalyticsSdk::Records()) {
        if (record.kind == Kind::TrackAdClick) {
            clicks.push_back(*record.click);
        }
    }
    // Must hold before the first element is read.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].adPlatform, "AdMob");
    // The SDK takes ad types as numbers: rewarded is 1 here, and the interstitial click below is
    // 3.
    EXPECT_EQ(clicks[0].adType, 1);
    EXPECT_EQ(clicks[0].adId, "rv-placement-1");
    EXPECT_EQ(clicks[0].mediationPlatform, "helium");
    // Both are optional and must stay unset, not merely empty.
    EXPECT_FALSE(clicks[0].customProperties || clicks[0].checkId);
    EXPECT_THAT(TrackedEvents(),
                ElementsAre("ad_click {ad_platform=AdMob/" + S + ", ad_type=1/" + I + ", ad_id=rv-placement-1/" + S +
                                ", mediation_platform=helium/" + S + "}",
                            "ad_click {ad_platform=Vungle/" + S + ", ad_type=3/" + I + ", ad_id=rv-placement-1/" + S +
                                ", mediation_platform=helium/" + S + "}"));
}

TEST_F(SolarImplTest, ImpressionRevenueIsReportedAsECpmBelowTheThresholdAndSaysWhenItIsNot)
{
    Start();
    // Removes the messages from initialization, since the whole log is compared at the end.
    log.Clear();
    const auto impression = [](double revenue) {
        EventsMuliplexer::Instance.RecordImpression(ParameterMap{{"partner", "applovin"},
                                                                 {"network", "helium"},
                                                                 {"ad_type", "interstitial"},
                                                                 {"placement", "startup"},
                                                                 {"ad_revenue", revenue}});
    };
    // Revenue is for one impression and eCPM for a thousand, so 0.05 becomes 50 and is reported,
    // while 0.2 becomes 200 and is held back because it is not below 100.
    impression(0.05);
    impression(0.2);

    std::vector<AnalyticsSdk::AdImpression> reports;
    for (const auto& record : AnalyticsSdk::Records()) {
        if (record.kind == Kind::TrackAdImpression) {
            reports.push_back(*record.impression);
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].adPlatform, "AppLovin");
    EXPECT_EQ(reports[0].mediationPlatform, "helium");
    // The revenue map has no placement id, so the placement name serves as the ad id.
    EXPECT_EQ(reports[0].adId, "startup");
    EXPECT_EQ(reports[0].adType, 3);
    // Compared with a float tolerance, because 0.05 has no exact binary form and the product with
    // 1000 need not be exactly 50.
    EXPECT_FLOAT_EQ(static_cast<float>(reports[0].eCPM), 50.0f);
    EXPECT_EQ(reports[0].currency, "USD");
    EXPECT_TRUE(reports[0].rendered);
    EXPECT_FALSE(reports[0].adAppId);
    // Unlike a reported impression, the one held back names its eCPM and the limit in the log.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"QVR Solar >> Logging Ad Impression Successful",
                                                        "QVR Solar >> Ad Impression not reported: eCPM 200 is "
                                                        "not below 100"}));
}

TEST_F(SolarImplTest, ARevenueReportMissingAKeyOrWithARevenueThatIsNotADoubleIsLoggedAndDropped)
{
    Start();
    log.Clear();
    // Lacks network, ad_type and placement. The second report has all keys, but its revenue is the
    // int 1, which is refused and not converted to a double.
    EventsMuliplexer::Instance.RecordImpression(ParameterMap{{"partner", "admob"}, {"ad_revenue", 0.01}});
    EventsMuliplexer::Instance.RecordImpression(ParameterMap{
        {"partner", "admob"}, {"network", "n"}, {"ad_type", "rewarded"}, {"placement", "p"}, {"ad_revenue", 1}});

    // Each bad report leaves one plain message and one exception entry, and neither adds an
    // impression record.
    EXPECT_EQ(log.Messages(LogType::Log), (std::vector<std::string>{"QVR Solar >> Logging Impression Revenue error",
                                                                    "QVR Solar >> Logging Impression Revenue error"}));
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 2u);
    for (const auto& record : AnalyticsSdk::Records()) {
        EXPECT_NE(record.kind, Kind::TrackAdImpression);
    }
}

TEST_F(SolarImplTest, TheAttributionAnswerBecomesSolarAttributionEvenFromTheSdksOwnThread)
{
    Start();
    // Delivers the answer from another thread. The join makes sure it is finished before the next
    // deliveries, which keeps the order of events fixed and lets the main thread read the records
    // without a race.
    std::thread sdkThread([] { AnalyticsSdk::DeliverAttribution(0, SdkMap{{"channel_name", std::string("ads")}}); });
    sdkThread.join();
    // A code other than 0 means failure: the 7 is logged, and the campaign that came with it
    // produces no event.
    AnalyticsSdk::DeliverAttribution(7, SdkMap{{"turl_campaign_name", std::string("spring")}});
    AnalyticsSdk::DeliverAttribution(
        0, SdkMap{{"turl_campaign_name", std::string("spring")}, {"channel_name", std::string("video")}});

    // turl_campaign_name is renamed to campaign and channel_name to channel. A key absent from the
    // answer is left out of the event, as campaign is in the first one.
    EXPECT_THAT(TrackedEvents(), ElementsAre("solar_attribution {channel=ads/" + S + "}",
                                             "solar_attribution {campaign=spring/" + S + ", channel=video/" + S + "}"));
    EXPECT_TRUE(log.Contains("QVR Solar >> Attribution Succeeded"));
    EXPECT_TRUE(log.Contains("QVR Solar >> Attribution Failed: 7"));
}

TEST_F(SolarImplTest, AFailingSdkCostsTheEventAndNothingElse)
{
    Start();
    log.Clear();
    // From here on SDK calls fail until the setting is cleared with nullopt. The event sent in
    // between is lost and is not sent again later.
    AnalyticsSdk::FailCalls("sdk is down");
    EventsMuliplexer::Instance.Log("first_launch");
    AnalyticsSdk::FailCalls(std::nullopt);
    EventsMuliplexer::Instance.Log("promo_click");

    EXPECT_THAT(TrackedEvents(), ElementsAre("promo_click {}"));
    // The logging line appears for the failed event as well, and the failure itself adds no entry.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"QVR Solar >> Event Logging : first_launch",
                                                        "QVR Solar >> Event Logging : promo_click"}));
}

// Uses plain TEST because GetAdPlatform is static and needs neither the asset nor Init.
TEST(SolarImplAdPlatform, KnownPartnersGetTheSdksNameAndAnythingElseComesBackAsItIs)
{
    // Pairs of partner and expected platform. "AdMob" is not a known key but passes through
    // unchanged, and an empty string stays distinct from an absent value.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {"admob", "AdMob"},           {"vungle", "Vungle"},
        {"is", "IronSource"},         {"facebook", "Facebook"},
        {"applovin", "AppLovin"},     {"mintegral", "Mintegral"},
        {"unity", "UnityAds"},        {"AdMob", "AdMob"},
        {"unknown", "unknown"},       {"", ""},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [partner, platform] : cases) {
        // The fallback text is only for the failure message, since an absent partner has no string
        // to print.
        EXPECT_EQ(SolarImpl::GetAdPlatform(partner), platform) << partner.value_or("(null)");
    }
}

} // namespace
