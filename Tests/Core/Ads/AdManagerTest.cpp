/*
 * Checks how AdManager turns a configuration document into the interstitial and rewarded
 * waterfalls. Fake networks are registered as assets and appended to the manager, which starts
 * them, reads the order from the document or from the copy cached in the preferences, and then
 * builds the waterfalls with units taken from the networks. Some tests make these calls themselves
 * through Start; the last two call Init alone and let time pass, to see how long start-up waits
 * for the remote switches. The waterfalls are static members of Ads_Core, so the tests read them
 * there and not from the manager.
 */
#include "Support/EngineFixture.h"

#include "Core/Ads/AdsTestSupport.h"

#include "Core/Scripts/Core/Ads/AdManager.h"
#include "Core/Scripts/Core/Ads/AdNetwork.h"
#include "Core/Scripts/Core/Ads/Multiplexer/AdDelegateMultiplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Utils/NexoUtils.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using AdsTest::ScriptedRemoteConfig;
using AdsTest::ScriptedUnit;
using QVR::QVRManager;
using QVR::Ads::AdDelegateMetadata;
using QVR::Ads::AdDelegateMultiplexer;
using QVR::Ads::AdManager;
using QVR::Ads::AdNetwork;
using QVR::Core::Ads::AdDelegate;
using QVR::Core::Logging::QVLog;
using QVR::Core::Modules::Ads_Core;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A network that serves one unit of each kind under its name.
class FakeNetwork : public AdNetwork {
public:
    std::string serves;
    bool failsInit = false;
    std::shared_ptr<ScriptedUnit> interstitial;
    std::shared_ptr<ScriptedUnit> rewarded;

    void Init(AdManager& manager) override
    {
        // Throws before the fields below are set, so a failing network does not take its name from
        // serves.
        if (failsInit) {
            throw std::runtime_error("no SDK");
        }
        adManager = &manager;
        networkName = serves;
    }
    std::shared_ptr<AdDelegate> CreateInterstitialDelegate(const AdDelegateMetadata*) override
    {
        // Each call makes a new unit and remembers the newest, so a test can compare its address
        // with what the waterfall holds.
        interstitial = std::make_shared<ScriptedUnit>(serves);
        return interstitial;
    }
    std::shared_ptr<AdDelegate> CreateRewardedDelegate(const AdDelegateMetadata*) override
    {
        rewarded = std::make_shared<ScriptedUnit>(serves, AdDelegate::AdType::rewarded);
        return rewarded;
    }
    std::optional<std::vector<std::shared_ptr<QVR::Core::Ads::BannerDelegate>>> CreateBannerDelegates() override
    {
        return std::nullopt;
    }
};

class AdManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        QVLog::SetContextMask(68 | QVLog::FlagAds);
        host = &Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
        manager = &Engine::Resources::AddAsset<AdManager>("AdManager");
        manager->autoLoadInterstitial = false;
    }

    FakeNetwork& Network(const std::string& asset, const std::string& serves)
    {
        auto& network = Engine::Resources::AddAsset<FakeNetwork>(asset);
        network.serves = serves;
        manager->AdNetworks.emplace_back(&network);
        return network;
    }

    // Start-up with the backend answering `document` (none: no document) at once.
    void Start(std::optional<Engine::Json> document)
    {
        // Init comes first because a fake network takes its name there, and the order must be
        // known before the two waterfalls are built from it.
        manager->Init(*host);
        manager->InitializeNetworkOrder(document);
        manager->InitInterstitialAds();
        manager->InitRewardedAds();
    }

    // Lists the networks of a waterfall's units in walking order, duplicates included. The
    // argument must be a non-null AdDelegateMultiplexer, as the cast is unchecked.
    static std::vector<std::string> Networks(const std::shared_ptr<AdDelegate>& waterfall)
    {
        std::vector<std::string> names;
        for (const auto& unit : static_cast<AdDelegateMultiplexer&>(*waterfall).adDelegates) {
            names.push_back(unit->network);
        }
        return names;
    }

    QVRManager* host = nullptr;
    AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, TheOrderPutsAUnitOncePerEntryAndTheLastNetworkFirst)
{
    auto& a = Network("NetworkA", "a");
    auto& b = Network("NetworkB", "b");
    Network("Test", "Editor");
    // A placement can hold an array of entries or, like middle, an object whose values are the
    // entries.
    Start(Engine::ParseJson(R"({"default": [{"network": "b"}, {"network": "a"}],
                               "middle": {"x": {"network": "b"}},
                               "rewarded": [{"network": "a", "type": "rewarded"}]})"));
    // Units are grouped by network, beginning with the one added last; following the document's
    // entries would give b, a, b. Editor has no entry and still comes first, while b fills two
    // slots for its entries under default and middle.
    EXPECT_THAT(Networks(Ads_Core::Interstitial), ElementsAre("Editor", "b", "b", "a"));
    // The fake keeps only its newest unit, so finding it in the first of b's two slots shows that
    // one unit is reused and not created again for the second entry.
    EXPECT_EQ(static_cast<AdDelegateMultiplexer&>(*Ads_Core::Interstitial).adDelegates[1], b.interstitial);
    EXPECT_THAT(Networks(Ads_Core::RewardedAd), ElementsAre("Editor", "a"));
    // An entry's placement is the top-level key it stands under. For b, the entry under default is
    // returned, not the later one under middle.
    EXPECT_EQ(manager->GetAdMetaData(a, "rewarded")->placement, "rewarded");
    EXPECT_EQ(manager->GetAdMetaData(b, "interstitial")->placement, "default");
}

TEST_F(AdManagerTest, EntriesTakeTheirDefaultsAndANullEntryIsEmpty)
{
    Start(Engine::ParseJson(
        R"({"middle": [{}, null, {"cacheLimit": "12", "placementId": 7}, {"cacheLimit": 3.9}, {"cacheLimit": "x"}]})"));
    const auto& order = *manager->AdDelegateOrder();
    ASSERT_EQ(order.size(), 5u);
    // An empty object gets the default of each field, and its placement from the enclosing key.
    EXPECT_EQ(order[0].network, "chartboost");
    EXPECT_EQ(order[0].type, "interstitial");
    EXPECT_EQ(order[0].placement, "middle");
    EXPECT_EQ(order[0].placementId, "Default");
    EXPECT_EQ(order[0].cacheLimit, 999);
    // A null entry keeps its slot, so later indexes do not shift, but it gets empty values and not
    // the defaults: no network, and a limit of 0 where the empty object has 999.
    EXPECT_EQ(order[1].network, std::nullopt);
    EXPECT_EQ(order[1].cacheLimit, 0);
    // Values of another type are converted: the string "12" gives 12, the number 7 gives "7", 3.9
    // is cut to 3, and text that is no number gives 0.
    EXPECT_EQ(order[2].cacheLimit, 12);
    EXPECT_EQ(order[2].placementId, "7");
    EXPECT_EQ(order[3].cacheLimit, 3);
    EXPECT_EQ(order[4].cacheLimit, 0);
}

// Pairs a cached text with whether a new document of version "3" must replace it. The name becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct VersionCase {
    const char* name;
    const char* cached;
    bool stored;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name where it
// would otherwise dump the struct's bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

// The base is already a test fixture, so the parameter is mixed in with WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class AdConfigCacheTest : public AdManagerTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(AdConfigCacheTest, ANewDocumentIsStoredOnlyWhenItsVersionDiffers)
{
    const std::string cached = GetParam().cached;
    Engine::PlayerPrefs::SetString("ad_config", cached);
    // The manager gets the parsed document, not this text, yet the stored string is compared with
    // it. The literal therefore has to match the written form exactly, including key order and the
    // absence of blanks.
    const std::string received = R"({"version":"3","default":[]})";
    manager->InitializeNetworkOrder(Engine::ParseJson(received));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("ad_config", ""), GetParam().stored ? received : cached);
    EXPECT_TRUE(manager->AdDelegateOrder().has_value()) << "the new document is used either way";
}

// The comparison is strict about type: a cached number 3 differs from the string "3". A cache
// without a version, or one that cannot be parsed, also counts as different and is overwritten.
INSTANTIATE_TEST_SUITE_P(Versions, AdConfigCacheTest,
                         testing::Values(VersionCase{"SameVersion", R"({"version":"3"})", false},
                                         VersionCase{"OtherVersion", R"({"version":"2"})", true},
                                         VersionCase{"VersionAsANumber", R"({"version":3})", true},
                                         VersionCase{"NoVersion", R"({})", true},
                                         VersionCase{"NotJson", "not json {", true}),
                         [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, WithoutADocumentTheCacheServesAndWithNeitherEveryNetworkServesOnce)
{
    Network("NetworkA", "a");
    Network("NetworkB", "b");
    Start(std::nullopt);
    EXPECT_FALSE(manager->AdDelegateOrder().has_value());
    // Without an order each network gives one unit of either kind, again starting with the one
    // added last.
    EXPECT_THAT(Networks(Ads_Core::Interstitial), ElementsAre("b", "a"));
    EXPECT_THAT(Networks(Ads_Core::RewardedAd), ElementsAre("b", "a"));

    // The order can be determined again without another Init, and this time the cached text
    // supplies its single entry.
    Engine::PlayerPrefs::SetString("ad_config", R"({"default": [{"network": "a"}]})");
    manager->InitializeNetworkOrder(std::nullopt);
    ASSERT_TRUE(manager->AdDelegateOrder().has_value());
    EXPECT_EQ(manager->AdDelegateOrder()->size(), 1u);
}

TEST_F(AdManagerTest, ADocumentThatIsNotAnObjectCountsAsNoneAndAnEmptyOneKeepsOnlyTheTestUnitRewarded)
{
    Network("NetworkA", "a");
    Network("Test", "Editor");
    manager->Init(*host);
    manager->InitializeNetworkOrder(Engine::ParseJson(R"(["default"])"));
    // The array is rejected and nothing is cached to fall back on, so there is no order.
    EXPECT_FALSE(manager->AdDelegateOrder().has_value());
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("[Ads] AdManager >> The ad configuration is not a JSON object; using the cached one"));

    manager->InitializeNetworkOrder(Engine::ParseJson("{}"));
    manager->InitInterstitialAds();
    manager->InitRewardedAds();
    // An empty object is an order with no entries, which differs from having no order: a still
    // supplies an interstitial unit but no longer a rewarded one.
    EXPECT_THAT(Networks(Ads_Core::Interstitial), ElementsAre("Editor", "a"));
    EXPECT_THAT(Networks(Ads_Core::RewardedAd), ElementsAre("Editor"));
}

TEST_F(AdManagerTest, AFailingNetworkIsLoggedAndTheNextStarts)
{
    auto& broken = Network("Broken", "x");
    broken.failsInit = true;
    auto& good = Network("Good", "g");
    manager->Init(*host);
    // The message carries the asset's name, Broken, and not x, the name it would have served
    // under.
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Failed to initialize Broken ad network: no SDK"));
    EXPECT_EQ(good.networkName, "g");
    // The manager is published as the instance even though one of its networks failed.
    EXPECT_EQ(Ads_Core::Instance(), manager);
}

TEST_F(AdManagerTest, TheRemoteSwitchesWaitForRemoteConfigurationAFewSecondsAtMost)
{
    Network("NetworkA", "a");
    auto& remote = Engine::Resources::AddAsset<ScriptedRemoteConfig>("RemoteConfig");
    QVR::Core::Utils::NexoUtils::Instance().IsInitialized = true;
    manager->Init(*host);
    Seconds(2.0);
    EXPECT_EQ(Ads_Core::Interstitial, nullptr) << "the document is in, remote configuration is not";
    // Only the interstitial switch is published. The rewarded one takes its default, which is on,
    // so that waterfall is built as soon as the configuration arrives.
    remote.PublishBool("enable_interstitial_ads", false);
    Frames(2);
    EXPECT_EQ(Ads_Core::Interstitial, nullptr);
    ASSERT_NE(Ads_Core::RewardedAd, nullptr);
}

TEST_F(AdManagerTest, WithoutRemoteConfigurationTheSwitchesTakeTheirDefaultsAfterTheWait)
{
    Network("NetworkA", "a");
    QVR::Core::Utils::NexoUtils::Instance().IsInitialized = true;
    manager->Init(*host);
    Seconds(4.5);
    EXPECT_EQ(Ads_Core::Interstitial, nullptr);
    // The checks at 4.5 s and 5.5 s enclose the end of the wait, so the test does not depend on
    // the exact frame.
    Seconds(1.0);
    EXPECT_NE(Ads_Core::Interstitial, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "[Ads] AdManager >> Remote configuration not ready; the ad switches take their defaults"));
}

} // namespace
