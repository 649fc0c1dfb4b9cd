/*
 * Checks how remote values travel from the config server through the module into RC_Variable
 * objects and registered listeners. A test usually serves JSON, makes its variables, starts the
 * fetch with Init and steps a frame; until that frame, readers get the default they pass in. Once
 * the fetch ends, well or badly, the core counts as initialised and the listeners run. The same
 * values can also be read as a raw text map and through the typed IDataSource getters. A
 * parameterised suite at the end checks which environment id the fetch asks for.
 */
#include "RemoteConfig/Scripts/RemoteConfig.h"

#include "Core/Scripts/Core/DataManagement/IDataSource.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/RC_Variable.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Time.h"
#include "Platform/RemoteConfig/ConfigManager.h"
#include "Platform/RemoteConfig/ConfigServer.h"

#include "Support/EngineFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Engine::RemoteConfig::ConfigManager;
using Engine::RemoteConfig::ConfigServer;
using QVR::QVRManager;
using QVR::Core::DataManagement::IDataSource;
using QVR::Core::Logging::QVLog;
using QVR::Core::Modules::RC_Variable;
using QVR::Core::Modules::RemoteConfig_Core;
using testing::Contains;
using testing::ElementsAre;

// Taken at static initialisation, as the game's variable tables do; it must serve every world.
RC_Variable<int>& staticLevel = RC_Variable<int>::Get("static_interstitial_level");

// Gives each test an empty data folder, a module with a different id in each environment field,
// and a host to run the fetch.
class RemoteConfigTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep the folders of test processes running side by side apart.
        // A parameterised test's name contains a slash, which adds a level to the path, so the
        // folder is made with create_directories; create_directory would fail on the absent
        // parent.
        folder_ = fs::temp_directory_path() / ("qvr-rcmodule-" + std::to_string(::getpid()) + "-" + info->name());
        // An earlier run may have had the same process id, and a config file it left behind would
        // be read as this test's data.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Engine::Application::SetPersistentDataPath(folder_.string());
        // The game's mask (68) plus the remote-configuration channel, so its plain lines show.
        QVLog::SetContextMask(68 | QVLog::FlagRemoteConfig);

        module = &Engine::Resources::AddAsset<QVR::RemoteConfig::RemoteConfig>("RemoteConfig");
        // The ids all differ, so the id that reaches the fetch tells which field was chosen.
        module->GooglePlay = "env-google";
        module->Amazon = "env-amazon";
        module->iOS = "env-ios";
        module->tvOS = "env-tvos";
        module->Development = "env-dev";
        host = &Engine::GameObject::Create("QVRManager").AddComponent<QVRManager>();
        // Detection works on the store and device known at this moment, so a test that changes
        // them later has to call it again, as the environment suite does.
        QVRManager::DetectEnvironment();
    }

    void TearDown() override
    {
        // The base fixture is torn down while the data folder still exists; the folder is deleted
        // last.
        EngineFixture::TearDown();
        fs::remove_all(folder_);
    }

    // Call this before Fetch. It names no environment, unlike the environment suite, which serves
    // its values under one id.
    void Serve(const std::string& json) { ConfigServer::ServeValues(Engine::ParseJson(json)); }
    // Starts the fetch directly instead of through the host's module list. The values arrive in a
    // later frame, so a caller has to step a Frame before reading them.
    void Fetch() { module->Init(*host); }

    std::vector<std::string> RemoteConfigLines() const
    {
        std::vector<std::string> lines;
        for (const auto& message : log.Messages()) {
            // rfind from position 0 can match only at the start, so a message that mentions the
            // tag further in is left out.
            if (message.rfind("[RemoteConfig] ", 0) == 0) {
                lines.push_back(message);
            }
        }
        return lines;
    }

    fs::path folder_;
    QVR::RemoteConfig::RemoteConfig* module = nullptr;
    QVRManager* host = nullptr;
};

TEST_F(RemoteConfigTest, VariablesGiveTheReadersDefaultUntilTheFetchCompletesThenTheRemoteValue)
{
    Serve(R"({"interstitial_level": 3, "enable_banner_ads": false, "crosspromo_host": "https://promo.example"})");
    auto& level = RC_Variable<int>::Get("interstitial_level");
    auto& banners = RC_Variable<bool>::Get("enable_banner_ads");
    auto& promoHost = RC_Variable<std::string>::Get("crosspromo_host");
    // The server has no value for this key, so it shows what a variable does when the fetch brings
    // nothing for it.
    auto& absent = RC_Variable<int>::Get("native_ad_interval");
    Fetch();

    // Init alone completes nothing: the server already holds 3 and false, yet the readers still
    // get their own 0 and true.
    EXPECT_FALSE(RemoteConfig_Core::IsInitialized());
    EXPECT_EQ(level.Value(0), 0);
    EXPECT_TRUE(banners.Value(true));
    Frame();

    EXPECT_TRUE(RemoteConfig_Core::IsInitialized());
    EXPECT_EQ(level.Value(0), 3);
    EXPECT_EQ(level.Value(10), 3) << "the remote value wins over any default";
    EXPECT_FALSE(banners.Value(true));
    EXPECT_EQ(promoHost.Value("https://built-in.example"), "https://promo.example");
    EXPECT_FALSE(absent.IsRefreshed());
    EXPECT_EQ(absent.Value(5), 5);
    const auto lines = RemoteConfigLines();
    // Three lines trace the update itself and three report the refreshed variables;
    // native_ad_interval had no value and logs nothing.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 3),
                ElementsAre("[RemoteConfig] RemoteConfig >> ConfigManagerOnFetchCompleted",
                            "[RemoteConfig] RemoteConfig >> RequestUpdate()",
                            "[RemoteConfig] RemoteConfig >> OnConfigUpdated"));
    // Variables refresh in the order they were made; some are made during static initialisation.
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 3, lines.end()),
                testing::UnorderedElementsAre("[RemoteConfig] Refreshed RC : interstitial_level = 3",
                                              "[RemoteConfig] Refreshed RC : enable_banner_ads = False",
                                              "[RemoteConfig] Refreshed RC : crosspromo_host = https://promo.example"));
}

TEST_F(RemoteConfigTest, TheHostStartsTheFetchAndItCompletesOnTheMainThreadInALaterFrame)
{
    Serve(R"({"interstitial_level": 2})");
    // The host starts the module in frame 2, and a delay of 3 puts completion in frame 5. Four
    // frames in, nothing has been delivered; the fifth brings the single listener call.
    ConfigServer::SetDelayFrames(3);
    host->modules.emplace_back(module);
    // Notes when and where a listener call happened, so that the frame, the frame loop and the
    // thread can be checked afterwards.
    struct Served {
        std::int64_t frame;
        bool inFrame;
        std::thread::id thread;
    };
    std::vector<Served> served;
    // The listener holds a reference to the local vector, so served has to stay alive for as long
    // as frames can still call it.
    RemoteConfig_Core::RegisterConfigUpdateListener([&served](IDataSource*) {
        served.push_back({Engine::Time::frameCount(), Engine::World::InFrame(), std::this_thread::get_id()});
    });

    Frames(2);
    EXPECT_EQ(ConfigManager::FetchCount(), 1) << "the host starts its second list entry in its second frame";
    Frames(2);
    EXPECT_FALSE(RemoteConfig_Core::IsInitialized());
    EXPECT_TRUE(served.empty());
    Frame();

    EXPECT_TRUE(RemoteConfig_Core::IsInitialized());
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0].frame, 5);
    EXPECT_TRUE(served[0].inFrame);
    EXPECT_EQ(served[0].thread, std::this_thread::get_id());
    EXPECT_EQ(RC_Variable<int>::Get("interstitial_level").Value(0), 2);
    // Five more frames would expose a repeated notification or a second fetch.
    Frames(5);
    EXPECT_EQ(served.size(), 1u);
    EXPECT_EQ(ConfigManager::FetchCount(), 1);
}

TEST_F(RemoteConfigTest, AVariableMadeAfterTheFetchIsRefreshedInsideGet)
{
    Serve(R"({"late_native_ad_start": 4})");
    Fetch();
    Frame();
    // The fetch's own lines are dropped, so the last check sees just what Get logs.
    log.Clear();

    auto& start = RC_Variable<int>::Get("late_native_ad_start");
    EXPECT_TRUE(start.IsRefreshed());
    EXPECT_EQ(start.Value(0), 4);
    // The second Get finds the existing variable, so there is still a single refresh line.
    RC_Variable<int>::Get("late_native_ad_start");
    EXPECT_THAT(RemoteConfigLines(), ElementsAre("[RemoteConfig] Refreshed RC : late_native_ad_start = 4"));
}

TEST_F(RemoteConfigTest, AVariableTakenAtStaticInitialisationStartsUnrefreshedInEveryWorld)
{
    // A value left over from an earlier world in the same process would make this fail, since the
    // reference outlives each world.
    EXPECT_FALSE(staticLevel.IsRefreshed());
    Serve(R"({"static_interstitial_level": 8})");
    Fetch();
    Frame();
    EXPECT_EQ(staticLevel.Value(0), 8);
}

TEST_F(RemoteConfigTest, OneKeyReadAsTwoTypesGivesTwoIndependentVariables)
{
    Serve(R"({"enable_rewarded_ads": 1})");
    // Variables are told apart by type as well as by key: asking twice for the int gives the same
    // object, while the bool is a separate one that converts the served 1 by its own rules.
    auto& asInt = RC_Variable<int>::Get("enable_rewarded_ads");
    auto& asBool = RC_Variable<bool>::Get("enable_rewarded_ads");
    EXPECT_EQ(&asInt, &RC_Variable<int>::Get("enable_rewarded_ads"));
    Fetch();
    Frame();

    EXPECT_EQ(asInt.Value(0), 1);
    // A value of the wrong kind still refreshes a bool variable, so the neutral false replaces the
    // reader's true. A Json variable differs: text that does not parse leaves it unrefreshed, and
    // its reader keeps the default.
    EXPECT_TRUE(asBool.IsRefreshed());
    EXPECT_FALSE(asBool.Value(true)) << "a number is not a boolean, so the bool variable takes the neutral false";
}

// The notification manager registers its listener after the variable of "notification_config"
// exists; both must survive a value that is not JSON, and so must everything after them.
TEST_F(RemoteConfigTest, AValueThatIsNotJsonCountsAsNoValueAndTheUpdateGoesOn)
{
    // The outer document is valid; only the text inside the string breaks off after the opening
    // bracket. The fetch therefore succeeds and the failure comes up when the Json variable takes
    // its value.
    Serve(R"({"notification_config": "{\"config\": [", "interstitial_level": 6})");
    auto& notifications = RC_Variable<Engine::Json>::Get("notification_config");
    std::vector<std::string> scheduled;
    RemoteConfig_Core::RegisterConfigUpdateListener([&](IDataSource*) {
        // The listener reads the variable during the update, so getting the empty default here
        // shows that the broken text did not reach it.
        const Engine::Json node = notifications.Value(Engine::ParseJson("{}"));
        scheduled.push_back(node.empty() ? "nothing" : Engine::DumpJson(node));
    });
    auto& level = RC_Variable<int>::Get("interstitial_level");
    bool lastListenerCalled = false;
    RemoteConfig_Core::RegisterConfigUpdateListener([&](IDataSource*) { lastListenerCalled = true; });
    Fetch();
    Frame();

    EXPECT_FALSE(notifications.IsRefreshed());
    EXPECT_THAT(scheduled, ElementsAre("nothing"));
    EXPECT_EQ(level.Value(0), 6);
    EXPECT_TRUE(lastListenerCalled);
    // The raw map holds both served keys, the broken one included, because it stores text and has
    // no need to parse it.
    EXPECT_EQ(module->configData().size(), 2u) << "the raw copy still runs after the listeners";
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the start of the message is compared, which leaves the detail after the last colon free
    // to vary.
    EXPECT_EQ(errors[0].rfind("[RemoteConfig] RemoteConfig >> Value of notification_config is not valid JSON, "
                              "taken as no value: ",
                              0),
              0u)
        << errors[0];
    EXPECT_THAT(RemoteConfigLines(), testing::Not(Contains(testing::HasSubstr("Refreshed RC : notification_config"))));
}

TEST_F(RemoteConfigTest, AJsonValueReachesTheNotificationVariableAsANode)
{
    // One value is a JSON object and the other a string that contains JSON. Both must come out as
    // nodes, the second by parsing its text.
    Serve(R"({"notification_config": {"config": []}, "as_text": "[1, 2]"})");
    auto& notifications = RC_Variable<Engine::Json>::Get("notification_config");
    auto& asText = RC_Variable<Engine::Json>::Get("as_text");
    Fetch();
    Frame();

    EXPECT_EQ(Engine::DumpJson(notifications.Value(Engine::Json::object())), R"({"config":[]})");
    EXPECT_EQ(Engine::DumpJson(asText.Value(Engine::Json::object())), "[1,2]");
    EXPECT_THAT(RemoteConfigLines(), Contains(R"([RemoteConfig] Refreshed RC : notification_config = {"config":[]})"));
}

TEST_F(RemoteConfigTest, AFailedFetchStillInitialisesAndEveryReaderKeepsItsDefault)
{
    ConfigServer::ServeFailure("no network");
    auto& level = RC_Variable<int>::Get("interstitial_level");
    int served = 0;
    RemoteConfig_Core::RegisterConfigUpdateListener([&served](IDataSource*) { ++served; });
    Fetch();
    Frame();

    // A failed fetch still counts as finished: the core is initialised and the listener is called
    // once, so code waiting for the configuration can go on. The variable stays unrefreshed and
    // Value hands back the 9 it was given.
    EXPECT_TRUE(RemoteConfig_Core::IsInitialized());
    EXPECT_EQ(served, 1);
    EXPECT_FALSE(level.IsRefreshed());
    EXPECT_EQ(level.Value(9), 9);
}

TEST_F(RemoteConfigTest, TheHeadlessPlayerReadsTheDataFoldersFile)
{
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Fetch looks for it. Nothing is served in this test, which leaves the file as the source.
    std::ofstream(folder_ / ConfigServer::FileName) << R"({"interstitial_level": 5})";
    auto& level = RC_Variable<int>::Get("interstitial_level");
    Fetch();
    Frame();
    EXPECT_EQ(level.Value(0), 5);
}

TEST_F(RemoteConfigTest, AMalformedFileInitialisesWithNoKeys)
{
    // The text ends after the colon and cannot be parsed. Start-up must still finish, with the
    // reader's default in force and an error that gives the file's path.
    std::ofstream(folder_ / ConfigServer::FileName) << R"({"interstitial_level": )";
    auto& level = RC_Variable<int>::Get("interstitial_level");
    Fetch();
    Frame();

    EXPECT_TRUE(RemoteConfig_Core::IsInitialized());
    EXPECT_EQ(level.Value(1), 1);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                Contains(testing::StartsWith("Remote config: " + ConfigServer::FilePath() + " is not valid JSON (")));
}

TEST_F(RemoteConfigTest, TheProcessFetchesOnce)
{
    Fetch();
    // The first fetch has not completed yet, so the second Init has to notice one under way, not
    // just one that is done. The three frames give an extra fetch time to show.
    Fetch();
    Frames(3);
    EXPECT_EQ(ConfigManager::FetchCount(), 1);
}

TEST_F(RemoteConfigTest, TheRawCopyKeepsEveryKeysJsonText)
{
    Serve(R"({"b": {"x": 1}, "a": "text", "c": 2})");
    Fetch();
    Frame();
    // A string is stored as its bare text without quotes, and other kinds as their JSON text, so 2
    // becomes the characters "2". The keys were served as b, a, c and come back sorted.
    EXPECT_THAT(module->configData(),
                ElementsAre(testing::Pair("a", "text"), testing::Pair("b", R"({"x":1})"), testing::Pair("c", "2")));
}

TEST_F(RemoteConfigTest, TypedGettersOverTheFetchedConfiguration)
{
    Serve(R"({"ratio": "2.5", "word": "abc", "number": 0.125, "big": 5000000000, "node": {"a": [1]}, "broken": "{"})");
    Fetch();
    Frame();
    const IDataSource& source = *module;

    // Text that spells a number converts, so "2.5" reads as 2.5. Text such as "abc" and a key that
    // is absent both give the caller's default.
    EXPECT_DOUBLE_EQ(source.GetDouble("ratio", 1.0), 2.5);
    EXPECT_DOUBLE_EQ(source.GetDouble("number", 1.0), 0.125);
    EXPECT_DOUBLE_EQ(source.GetDouble("word", 1.5), 1.5);
    EXPECT_DOUBLE_EQ(source.GetDouble("missing", 1.5), 1.5);
    // 5000000000 is above 2147483647, the largest 32-bit int, so GetInt returns its default of -1
    // instead of a cut-off number, while GetLong can hold it.
    EXPECT_EQ(source.GetLong("big", 0), 5000000000LL);
    EXPECT_EQ(source.GetInt("big", -1), -1);
    EXPECT_FLOAT_EQ(source.GetFloat("number", 0), 0.125f);
    EXPECT_EQ(source.GetString("word", ""), "abc");
    EXPECT_TRUE(source.HasKey("word"));
    EXPECT_FALSE(source.HasKey("missing"));

    // The default is optional JSON text. An absent key or a value that does not parse yields that
    // text as a node, and without a default the result is a null node.
    EXPECT_EQ(Engine::DumpJson(source.GetJsonNode("node", std::nullopt)), R"({"a":[1]})");
    EXPECT_EQ(Engine::DumpJson(source.GetJsonNode("missing", std::string("{}"))), "{}");
    EXPECT_TRUE(source.GetJsonNode("missing", std::nullopt).is_null());
    EXPECT_EQ(Engine::DumpJson(source.GetJsonNode("broken", std::string("[]"))), "[]");
    EXPECT_TRUE(source.GetJsonNode("broken", std::nullopt).is_null());
}

// One row of the choice table: the store, device and build to imitate, the module's development
// settings, and the environment id the fetch must ask for.
struct EnvironmentCase {
    // Also the suffix of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits or underscores.
    const char* name;
    // No value means no override, so detection decides; the rows that leave it out run as an
    // Android phone and expect the Google id.
    std::optional<QVRManager::AppStoreType> store;
    const char* model;
    const char* os;
    bool debugBuild;
    // Takes effect only in a debug build: the rows that set just one of the two flags expect the
    // store's id.
    bool useDevelopment;
    const char* development;
    const char* expected;
};

// GoogleTest finds this through the argument's type and prints the case name in its output instead
// of the struct's bytes.
void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class EnvironmentChoiceTest : public RemoteConfigTest, public testing::WithParamInterface<EnvironmentCase> {};

TEST_P(EnvironmentChoiceTest, PicksTheEnvironmentOfTheStoreDeviceAndBuild)
{
    const EnvironmentCase& c = GetParam();
    // These settings go in before the second DetectEnvironment call, because the one in SetUp ran
    // without them.
    QVRManager::SetAppStoreOverride(c.store);
    Engine::SystemInfo::SetDeviceModel(c.model);
    Engine::SystemInfo::SetOperatingSystem(c.os);
    Engine::Application::SetIsDebugBuild(c.debugBuild);
    QVRManager::DetectEnvironment();
    module->useDevelopmentEnvironment = c.useDevelopment;
    module->Development = c.development;
    // The probe is served under the expected id, so a fetch for a different environment would
    // leave it at its default of false.
    ConfigServer::ServeValues(c.expected, Engine::ParseJson(R"({"environment_probe": true})"));
    auto& probe = RC_Variable<bool>::Get("environment_probe");

    Fetch();
    Frame();

    // Comparing the whole list also rules out a further fetch for another id.
    EXPECT_EQ(ConfigManager::FetchedEnvironments(), std::vector<std::string>{c.expected});
    EXPECT_TRUE(probe.Value(false)) << "the values of that environment arrive";
}

const char* const kPhone = "Pixel 7";
const char* const kAndroid = "Android OS 14 / API-34";

// Amazon has one id for tablets and TV devices alike, while Apple is split by device: the phone
// row expects env-ios and the tvOS row env-tvos.
INSTANTIATE_TEST_SUITE_P(
    Stores, EnvironmentChoiceTest,
    testing::Values(EnvironmentCase{"GooglePhone", std::nullopt, kPhone, kAndroid, false, false, "env-dev",
                                    "env-google"},
                    EnvironmentCase{"AmazonTablet", QVRManager::AppStoreType::Amazon, "KFMAWI", kAndroid, false, false,
                                    "env-dev", "env-amazon"},
                    EnvironmentCase{"FireTvIsStillAmazon", QVRManager::AppStoreType::Amazon, "AFTMM", kAndroid, false,
                                    false, "env-dev", "env-amazon"},
                    EnvironmentCase{"ApplePhone", QVRManager::AppStoreType::Apple, "iPhone15,2", "iOS 17.1", false,
                                    false, "env-dev", "env-ios"},
                    EnvironmentCase{"AppleTv", QVRManager::AppStoreType::Apple, "AppleTV14,1", "tvOS 17.1", false,
                                    false, "env-dev", "env-tvos"},
                    EnvironmentCase{"OtherStoreKeepsTheServiceDefault", QVRManager::AppStoreType::LG, kPhone, kAndroid,
                                    false, false, "env-dev", ""},
                    EnvironmentCase{"DebugBuildUsesDevelopment", QVRManager::AppStoreType::Amazon, kPhone, kAndroid,
                                    true, true, "env-dev", "env-dev"},
                    EnvironmentCase{"DebugWithoutDevelopmentIdFallsBackOnTheStore", QVRManager::AppStoreType::Amazon,
                                    kPhone, kAndroid, true, true, "", "env-amazon"},
                    EnvironmentCase{"ReleaseBuildIgnoresDevelopment", std::nullopt, kPhone, kAndroid, false, true,
                                    "env-dev", "env-google"},
                    EnvironmentCase{"DebugBuildWithoutTheSettingUsesTheStore", std::nullopt, kPhone, kAndroid, true,
                                    false, "env-dev", "env-google"}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

} // namespace
