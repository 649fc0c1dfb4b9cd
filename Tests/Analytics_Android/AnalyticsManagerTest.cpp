/*
 * Drives the analytics module through the static event hub and checks what arrives at a scripted
 * Java class. The fixture creates the module asset and its host but leaves Init to each test,
 * because the answers of the Java class have to be installed before Init looks it up. After that,
 * events go into EventsMuliplexer, the module forwards them, and LibraryCalls turns the calls
 * recorded by JavaRuntime into text to compare. The log is the second output: failures are
 * expected there and not as exceptions that leave the module.
 */
#include "Analytics_Android/Scripts/AnalyticsManager.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Android/JavaObject.h"
#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include "Support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using com::quorvel::analytics::android::AnalyticsManager;
using Engine::LogType;
using Engine::Android::JavaArgs;
using Engine::Android::JavaObject;
using Engine::Android::JavaRuntime;
using Engine::Android::JavaValue;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Analytics::EventsMuliplexer;
using QVR::Core::Analytics::IAdEvents;
using QVR::Core::Analytics::ParameterMap;
using testing::ElementsAre;

const std::string Library = AnalyticsManager::JavaClassName;

class AnalyticsManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        module = &Engine::Resources::AddAsset<AnalyticsManager>("AnalyticsManager");
        // The two keys differ so that the SaveConfig test can tell which one ended up under which
        // name.
        module->flurryApiKey = "flurry-key";
        module->appsflyerDevKey = "appsflyer-key";
        host = &Engine::GameObject::Create("QVRManager").AddComponent<QVR::QVRManager>();
    }

    // The native library as a device with it installed would answer.
    void InstallLibrary()
    {
        // Has to run before Init. The object returned by getInstance is of the same Java class, so
        // the logEvent and logAdImpressionEvent answers below apply to it.
        JavaRuntime::Install(Library)
            .Returns("init", JavaValue())
            .OnStatic("getInstance", [](const JavaArgs&) { return JavaValue(JavaRuntime::CreateObject(Library)); })
            .OnCall("logEvent", [](JavaObject&, const JavaArgs&) { return JavaValue(); })
            .OnCall("logAdImpressionEvent", [](JavaObject&, const JavaArgs&) { return JavaValue(); });
    }

    // Each instance call that reached the library: "method(arg, arg, ...)".
    static std::vector<std::string> LibraryCalls()
    {
        std::vector<std::string> out;
        for (const auto& call : JavaRuntime::Calls()) {
            // The init and getInstance calls made during Init are not instance calls, so the
            // result holds just the reported events and impressions.
            if (call.kind != Engine::Android::JavaCall::Kind::Instance) {
                continue;
            }
            std::string line = call.method + "(";
            for (std::size_t i = 0; i < call.args.size(); ++i) {
                // The separator goes before each argument except the first, and ToString adds the
                // quotes around text. A double is printed with six decimals, so 0.05 shows up as
                // 0.050000.
                line += (i > 0 ? ", " : "") + call.args[i].ToString();
            }
            out.push_back(line + ")");
        }
        return out;
    }

    // Borrowed pointers: SetUp takes the addresses of objects that were created through Resources
    // and the GameObject, and the fixture does not delete them.
    AnalyticsManager* module = nullptr;
    QVR::QVRManager* host = nullptr;
};

TEST_F(AnalyticsManagerTest, WithoutTheNativeLibraryTheFailureIsLoggedAndNothingListens)
{
    // Nothing was installed for the class name, so the lookup fails inside Init. The failure has
    // to end in the log, with no handler and no hub listener left behind.
    module->Init(*host);

    EXPECT_EQ(log.Messages(LogType::Exception),
              std::vector<std::string>{"java.lang.ClassNotFoundException: " + Library});
    EXPECT_EQ(EventsMuliplexer::ListenerCount(), 0u);
    EXPECT_EQ(module->Handler(), nullptr);
    EventsMuliplexer::Instance.Log("first_launch"); // reaches nobody, breaks nothing
}

TEST_F(AnalyticsManagerTest, ALibraryThatGivesNoInstanceLeavesTheModuleWithoutAListener)
{
    // Here the class exists and init answers, but getInstance gives an empty value. This reaches
    // the step after the class lookup, which the previous test cannot get to.
    JavaRuntime::Install(Library).Returns("init", JavaValue()).Returns("getInstance", JavaValue());
    module->Init(*host);

    EXPECT_EQ(EventsMuliplexer::ListenerCount(), 0u);
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 1u);
}

TEST_F(AnalyticsManagerTest, EveryHubEventReachesTheLibraryAsANameWithTextParameters)
{
    InstallLibrary();
    module->Init(*host);
    // An assertion that stops the test, since without a listener all the comparisons below would
    // fail for the same reason.
    ASSERT_EQ(EventsMuliplexer::ListenerCount(), 1u);
    EXPECT_EQ(JavaRuntime::CallCount(Library, "init"), 1);
    EXPECT_EQ(JavaRuntime::CallCount(Library, "getInstance"), 1);

    auto& hub = EventsMuliplexer::Instance;
    // No partner is set on this bid, which is why the expected parameters contain "unknown" for
    // it.
    IAdEvents::AdBidDetails bid(AdDelegate::AdType::interstitial, "is-placement", "startup", "helium");
    bid.SetBidValue(2.5f);
    hub.Log("first_launch");
    hub.Log("player_die", ParameterMap{{"spot", "track"}, {"segment_index", 4}, {"alive", false}});
    hub.Requested(bid);
    hub.Shown(bid);
    hub.Clicked(bid);
    // A start with a score uses its own event name and the key levelName, while completed and
    // failed levels use level_name.
    hub.Started("Level_3", 0);
    hub.Completed("Level_3", ParameterMap{{"stars", 2}});
    hub.Failed("Level_3", 90);
    hub.Source(2, "gem", "currency", ParameterMap{});
    // Adds no library call: ten hub calls are made here and nine are expected below.
    hub.LogCritical("ignored", ParameterMap{});

    // The parameter tail shared by the three ad events. The float 2.5f arrives as the text "2.5".
    const std::string ad =
        R"("placement", "startup", "placement_id", "is-placement", "network", "helium", "ad_type", "interstitial", )"
        R"("partner", "unknown", "bid_value", "2.5")";
    // Parameters reach the library as one flat list of alternating keys and values, all as text: 4
    // becomes "4" and false becomes "False". Fixed parameters such as level_name come before the
    // extra ones such as stars.
    EXPECT_THAT(LibraryCalls(),
                ElementsAre(R"(logEvent("first_launch"))",
                            R"(logEvent("player_die", ["spot", "track", "segment_index", "4", "alive", "False"]))",
                            R"(logEvent("ad_requested", [)" + ad + "])", R"(logEvent("ad_shown", [)" + ad + "])",
                            R"(logEvent("ad_clicked", [)" + ad + "])",
                            R"(logEvent("Progression_Started", ["levelName", "Level_3", "score", "0"]))",
                            R"(logEvent("level_completed", ["level_name", "Level_3", "stars", "2"]))",
                            R"(logEvent("level_failed", ["level_name", "Level_3", "score", "90"]))",
                            R"(logEvent("resource_source", ["amount", "2", "item", "gem", "item_type", "currency"]))"));
}

TEST_F(AnalyticsManagerTest, ImpressionRevenueIsReportedOnlyBelowATenthAndABadReportIsLoggedAndDropped)
{
    InstallLibrary();
    module->Init(*host);
    // The last check compares the whole log, so whatever Init wrote must be gone first.
    log.Clear();
    const auto impression = [](double revenue) {
        // The lambda takes a double, so ad_revenue is stored with that type whatever literal is
        // passed.
        EventsMuliplexer::Instance.RecordImpression(ParameterMap{{"partner", "applovin"},
                                                                 {"network", "helium"},
                                                                 {"ad_type", "rewarded"},
                                                                 {"placement", "rewarded"},
                                                                 {"ad_revenue", revenue}});
    };
    // The two amounts lie on either side of the limit: 0.05 is reported, 0.2 is not. The third
    // report has no "network" key and must be dropped without the exception reaching the hub's
    // caller.
    impression(0.05);
    impression(0.2);
    EventsMuliplexer::Instance.RecordImpression(ParameterMap{{"partner", "applovin"}});

    EXPECT_THAT(LibraryCalls(),
                ElementsAre(R"(logAdImpressionEvent("applovin", "helium", "rewarded", "rewarded", 0.050000, "USD"))"));
    // Two lines belong to the broken report, a general message and then the reason. The skipped
    // 0.2 leaves no line at all.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"AnalyticsManager: ad impression revenue 0.05 USD logged",
                                                        "AnalyticsManager: logging the ad impression revenue failed",
                                                        "missing \"network\""}));
}

TEST_F(AnalyticsManagerTest, SaveConfigHandsTheLibraryKeysToItsListenerInOrder)
{
    AnalyticsManager::Config received;
    // OnSaveConfig is static while the listener writes to a local variable, so the subscription is
    // released as soon as the config has been captured. SaveConfig works here without a preceding
    // Init.
    Engine::Subscription listening = AnalyticsManager::OnSaveConfig.Listen(
        [&received](const AnalyticsManager::Config& config) { received = config; });
    module->SaveConfig();
    listening.Reset();

    EXPECT_EQ(received,
              (AnalyticsManager::Config{{"flurry_api_key", "flurry-key"}, {"appsflyer_dev_key", "appsflyer-key"}}));
    EXPECT_TRUE(log.Messages().empty()) << "the keys are never logged";
}

} // namespace
