#include "Core/Scripts/BackActionStacks.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/DataManagement/QVPlayerPrefs.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/Authentication_Core.h"
#include "Core/Scripts/Core/Modules/CrossPromotions_Core.h"
#include "Core/Scripts/Core/Modules/Module.h"
#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/UI.h"

#include "Core/Analytics/RecordingListener.h"
#include "Core/DataManagement/DataManagementFixture.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

using QVR::QVRManager;
using QVR::Core::Logging::QVLog;
using QVR::Core::Modules::Module;
using testing::ElementsAre;

// The fake Java class has to be installed under the name the host asks for, or its answers are not
// found.
const std::string kBridge = "com.qvr.android.QVR_AndroidBridge";

// A module that writes the frame it was started in, and can fail in its Init.
class FrameModule : public Module {
public:
    explicit FrameModule(bool throws = false) : throws_(throws) {}
    void Init(QVRManager& manager) override
    {
        Module::Init(manager);
        // Logged before the throw, so that the frame of a failing module is on record as well.
        Engine::Debug::Log(name() + " init in frame " + std::to_string(Engine::Time::frameCount()));
        if (throws_) {
            throw std::runtime_error(name() + " broke");
        }
    }

protected:
    void OnLoad() override {}

private:
    bool throws_;
};

// Writes each location to two places: the log shows its order among the lines of other objects,
// and the list keeps a null location distinct from any text.
class RecordingCrossPromotion : public QVR::Core::Modules::CrossPromotions_Core {
public:
    std::vector<std::optional<std::string>> received;
    void RegisterLocation(std::optional<std::string> location) override
    {
        Engine::Debug::Log("cross promotion : " + location.value_or("<null>"));
        received.push_back(location);
    }

protected:
    // Makes this asset the current cross promotion, which is how the static scene location calls
    // reach it.
    void OnLoad() override { SetInstance(this); }
};

// A fresh engine with its preferences file in a folder of the test's own.
class HostTest : public Testing::DataManagementFixture {
protected:
    void SetUp() override
    {
        DataManagementFixture::SetUp();
        QVLog::SetContextMask(68);
    }

    // The host template with the given module assets, listed in that order.
    void RegisterHost(std::vector<Module*> listed)
    {
        Engine::Resources::RegisterTemplate("QVRManager", [listed]() -> Engine::GameObject& {
            auto& go = Engine::GameObject::Create("QVRManager");
            auto& host = go.AddComponent<QVRManager>();
            for (Module* module : listed) {
                host.modules.emplace_back(module);
            }
            return go;
        });
    }

    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& message : log.Messages()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix that does not scan the rest of the message.
            if (message.rfind(prefix, 0) == 0) {
                out.push_back(message);
            }
        }
        return out;
    }
};

// ---- start-up ----

TEST_F(HostTest, StartsOneModulePerFrameCoreConfigFirstAndAFailingModuleDoesNotStopTheNext)
{
    auto& first = Engine::Resources::AddAsset<FrameModule>("First");
    auto& config = Engine::Resources::AddAsset<QVR::CoreConfig>("CoreConfig");
    auto& broken = Engine::Resources::AddAsset<FrameModule>("Broken", true);
    auto& last = Engine::Resources::AddAsset<FrameModule>("Last");
    RegisterHost({&first, &config, &broken, &last});
    // CoreConfig's start-up asks the bridge for the backend form's time zone and installed apps.
    Engine::Android::JavaRuntime::Install(kBridge)
        .Returns("runUnityCrashFix", nullptr)
        .Returns("getCurrentTimezone", "UTC")
        .Returns("a_getListOfInstalledApps", nullptr);

    QVRManager* host = QVRManager::Instance();
    ASSERT_NE(host, nullptr);
    Frame();
    EXPECT_EQ(Engine::Android::JavaRuntime::CallCount(kBridge, "runUnityCrashFix"), 1);
    Frames(3);
    EXPECT_FALSE(host->IsInitialized);
    Frame();
    EXPECT_TRUE(host->IsInitialized);

    EXPECT_THAT(Lines("[QVR] Initializing"),
                ElementsAre("[QVR] Initializing module safely : CoreConfig", "[QVR] Initializing module safely : First",
                            "[QVR] Initializing module safely : Broken", "[QVR] Initializing module safely : Last"));
    EXPECT_THAT(Lines("First init"), ElementsAre("First init in frame 2"));
    EXPECT_THAT(Lines("Broken init"), ElementsAre("Broken init in frame 3"));
    EXPECT_THAT(Lines("Last init"), ElementsAre("Last init in frame 4"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[QVR] Exception in module"));
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ElementsAre(testing::HasSubstr("Broken broke")));
    ASSERT_EQ(host->modules.size(), 4u);
    EXPECT_EQ(host->modules[0].get(), &config);
    EXPECT_EQ(host->modules[1].get(), &first);
}

TEST_F(HostTest, LoadedCoreConfigMissingFromTheListIsAddedAndStartedFirst)
{
    auto& only = Engine::Resources::AddAsset<FrameModule>("Only");
    Engine::Resources::AddAsset<QVR::CoreConfig>("CoreConfig");
    RegisterHost({&only});

    QVRManager* host = QVRManager::Instance();
    Frames(2);
    EXPECT_THAT(Lines("[QVR] Initializing"), ElementsAre("[QVR] Initializing module safely : CoreConfig",
                                                         "[QVR] Initializing module safely : Only"));
    EXPECT_EQ(host->modules.size(), 2u);
}

TEST_F(HostTest, WithoutCoreConfigTheFirstFrameStartsNothing)
{
    auto& only = Engine::Resources::AddAsset<FrameModule>("Only");
    RegisterHost({&only});

    QVRManager* host = QVRManager::Instance();
    Frames(2);
    EXPECT_THAT(Lines("Only init"), ElementsAre("Only init in frame 2"));
    // The place of CoreConfig is kept as an empty reference at index 0. That costs a frame, so
    // Only starts in frame 2 as it would with CoreConfig, and code that walks the list has to
    // expect an empty entry.
    ASSERT_EQ(host->modules.size(), 2u);
    EXPECT_FALSE(host->modules[0]);
    EXPECT_FALSE(log.Contains("Notification Init called"));
    Frame();
    EXPECT_TRUE(host->IsInitialized);
}

TEST_F(HostTest, StartUpRemembersTheLowerCasedDeviceName)
{
    Engine::SystemInfo::SetDeviceName("Amazon Fire TV Stick");
    RegisterHost({});
    QVRManager::Instance();
    // The host exists already, but the name is read in its first frame, so a caller that asks
    // before then gets no value.
    EXPECT_FALSE(QVRManager::DeviceModelName().has_value());
    Frame();
    EXPECT_EQ(QVRManager::DeviceModelName(), "amazon fire tv stick");
    EXPECT_TRUE(QVRManager::IsAmazonDevice());
}

TEST_F(HostTest, InstalledAppsAreTheNativeListThenTheAppItself)
{
    Engine::Application::SetIdentifier("com.quorvel.runner");
    RegisterHost({});
    QVRManager* host = QVRManager::Instance();
    EXPECT_THAT(host->GetInstalledApps(), ElementsAre("com.quorvel.runner")); // no native library

    // The bridge is installed after the first call on the same host, so the second result shows
    // that the list is asked for again and not remembered.
    Engine::Android::JavaRuntime::Install(kBridge).Returns("a_getListOfInstalledApps",
                                                           std::vector<std::string>{"com.b", "com.a"});
    // The native order is kept, not sorted, and the app's own identifier comes last.
    EXPECT_THAT(host->GetInstalledApps(), ElementsAre("com.b", "com.a", "com.quorvel.runner"));
}

TEST_F(HostTest, FirstLaunchIsSentOnlyOnTheFirstLaunchOneFrameAfterTheLastModule)
{
    Engine::SystemInfo::SetDeviceName("Pixel 7");
    // Fills in the runtime, store and device form that the event carries. Without detection they
    // would still be Other, Other and Unknown.
    QVRManager::DetectEnvironment();
    HubTest::RecordingListener listener;
    QVR::Core::Analytics::EventsMuliplexer::RegisterListener(listener);
    auto& only = Engine::Resources::AddAsset<FrameModule>("Only");
    RegisterHost({&only});

    QVRManager::Instance();
    // Frame 1 goes to the absent CoreConfig and frame 2 to Only, so the event is due in frame 3.
    Frames(2);
    EXPECT_TRUE(listener.calls.empty());
    Frame();
    EXPECT_THAT(listener.calls, ElementsAre("Log(first_launch {runtime=Android, app_store=Google, device_form=Mobile, "
                                            "device_model_name=pixel 7})"));

    Boot(); // the next launch
    // Mask, listener and template are set up anew for the second world. What has to carry over is
    // the record that the app was launched before, or the event would be sent again.
    QVLog::SetContextMask(68);
    HubTest::RecordingListener second;
    QVR::Core::Analytics::EventsMuliplexer::RegisterListener(second);
    RegisterHost({});
    QVRManager* host = QVRManager::Instance();
    // With no modules listed, three frames cover the whole start-up, as IsInitialized confirms, so
    // an event would have been sent by now.
    Frames(3);
    EXPECT_TRUE(host->IsInitialized);
    EXPECT_TRUE(second.calls.empty());
}

TEST_F(HostTest, StartUpMatchesTheCanvasToTheHeightOnAWideScreenOnly)
{
    Engine::CanvasScaler* scaler = nullptr;
    // The pointer is captured by reference because the canvas does not exist until Instance() runs
    // the template.
    Engine::Resources::RegisterTemplate("QVRManager", [&scaler]() -> Engine::GameObject& {
        auto& go = Engine::GameObject::Create("QVRManager");
        scaler = &Engine::GameObject::Create("Canvas", &go.transform()).AddComponent<Engine::CanvasScaler>();
        go.AddComponent<QVRManager>();
        return go;
    });
    Engine::Screen::SetSize(1920, 1080);
    QVRManager* host = QVRManager::Instance();
    Frame();
    // A value of 1 scales by the height and 0 by the width. 1920 x 1080 is wider than high and
    // gives 1, and 1080 x 1920 gives 0.
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);

    Engine::Screen::SetSize(1080, 1920);
    // The match is worked out when this is called, so it is called again after the screen has
    // changed.
    host->SetCanvasScaler();
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);
}

// ---- singleton ----

// Reads the host while it wakes, before the host in the same scene has woken.
class EarlyReader : public Engine::Component {
public:
    QVRManager* seen = nullptr;

protected:
    void Awake() override { seen = QVRManager::Instance(); }
};

TEST_F(HostTest, InstanceFindsAHostInTheSceneThatHasNotWokenYet)
{
    bool templateUsed = false;
    Engine::Resources::RegisterTemplate("QVRManager", [&templateUsed]() -> Engine::GameObject& {
        templateUsed = true;
        auto& go = Engine::GameObject::Create("QVRManager");
        go.AddComponent<QVRManager>();
        return go;
    });
    EarlyReader* reader = nullptr;
    QVRManager* sceneHost = nullptr;
    Engine::SceneManager::RegisterScene("Home", [&] {
        // The reader is made first and so wakes first. Instance() therefore has to search the
        // scene for a host: relying on a pointer set when the host wakes would find none here and
        // build a second one from the template.
        reader = &Engine::GameObject::Create("Reader").AddComponent<EarlyReader>();
        sceneHost = &Engine::GameObject::Create("Host").AddComponent<QVRManager>();
    });
    Engine::World::Boot("Home");
    Frame();

    EXPECT_FALSE(templateUsed);
    ASSERT_NE(sceneHost, nullptr);
    EXPECT_EQ(reader->seen, sceneHost);
    EXPECT_EQ(QVRManager::Instance(), sceneHost);
    EXPECT_EQ(Engine::World::FindObjectsOfType<QVRManager>().size(), 1u);
}

TEST_F(HostTest, ASecondHostDestroysItselfAndTheFirstStays)
{
    RegisterHost({});
    QVRManager* first = QVRManager::Instance();
    // The reference turns false once its object is destroyed, so the test can ask about the second
    // host afterwards without touching a dead object.
    Engine::Ref<Engine::GameObject> second(&Engine::GameObject::Create("Second host"));
    second->AddComponent<QVRManager>();
    Frame();

    EXPECT_FALSE(second);
    EXPECT_EQ(QVRManager::Instance(), first);
    EXPECT_EQ(Engine::World::FindObjectsOfType<QVRManager>().size(), 1u);
}

TEST_F(HostTest, TheHostSurvivesASceneLoad)
{
    Engine::SceneManager::RegisterScene("Home", [] { Engine::GameObject::Create("UI"); });
    RegisterHost({});
    Engine::World::Boot("Home");
    QVRManager* host = QVRManager::Instance();
    // The host was made after the scene had been built and is not part of it. Loading the scene
    // once more must leave the same host alive and not make Instance() build another.
    Engine::SceneManager::LoadScene("Home");
    Frames(2);
    EXPECT_EQ(QVRManager::Instance(), host);
}

TEST_F(HostTest, WithoutTheTemplateInstanceIsNull) { EXPECT_EQ(QVRManager::Instance(), nullptr); }

// ---- main-thread queue ----

TEST_F(HostTest, WorkFromAnotherThreadRunsOnTheMainThreadInTheNextFrame)
{
    RegisterHost({});
    QVRManager::Instance();
    Frame();
    std::vector<std::string> ran;
    std::thread worker([&ran] {
        // The first action queues a second one from yet another thread, because the same call on
        // the main thread would run at once. It also waits for that thread, so the queue must not
        // stay locked while an action runs: the inner call would wait for the lock and the drain
        // for the inner call.
        QVRManager::RunOnMainThread([&ran] {
            ran.push_back("first");
            // Queued during the drain: runs in the same drain.
            std::thread([&ran] { QVRManager::RunOnMainThread([&ran] { ran.push_back("nested"); }); }).join();
        });
    });
    worker.join();
    // The worker has ended, yet nothing has run: its call only queues the action.
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_THAT(ran, ElementsAre("first", "nested"));
}

// The host exists before the first frame but has not begun its start-up, so even a call from the
// main thread is queued and runs in that frame. After it, the same call has run by the time it
// returns, without a further frame.
TEST_F(HostTest, OnTheMainThreadWorkRunsAtOnceOnlyOnceStartUpHasBegun)
{
    RegisterHost({});
    QVRManager::Instance();
    int runs = 0;
    QVRManager::RunOnMainThread([&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    QVRManager::RunOnMainThread([&runs] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(HostTest, WorkFromAnotherThreadWithoutAHostMakesNoObjectAndWaitsForTheHost)
{
    RegisterHost({});
    bool ran = false;
    std::thread worker([&ran] { QVRManager::RunOnMainThread([&ran] { ran = true; }); });
    worker.join();
    // A template is registered, but a call from a worker thread must not build the host from it.
    // The action stays queued until the main thread makes a host and steps a frame.
    EXPECT_EQ(Engine::World::LiveObjectCount(), 0u);

    QVRManager::Instance();
    Frame();
    EXPECT_TRUE(ran);
}

TEST_F(HostTest, QueuedWorkDoesNotOutliveItsWorld)
{
    bool ran = false;
    std::thread([&ran] { QVRManager::RunOnMainThread([&ran] { ran = true; }); }).join();
    // A new world empties the queue. An action left from the old one could hold references to
    // objects that no longer exist.
    Boot();
    RegisterHost({});
    QVRManager::Instance();
    Frame();
    EXPECT_FALSE(ran);
}

TEST_F(HostTest, AFailingQueuedActionLeavesTheRestForTheNextFrame)
{
    RegisterHost({});
    QVRManager::Instance();
    std::vector<int> ran;
    std::thread worker([&ran] {
        QVRManager::RunOnMainThread([&ran] { ran.push_back(1); });
        QVRManager::RunOnMainThread([] { throw std::runtime_error("queued action failed"); });
        QVRManager::RunOnMainThread([&ran] { ran.push_back(3); });
    });
    worker.join();
    Frame();
    EXPECT_THAT(ran, ElementsAre(1));
    EXPECT_THAT(log.Messages(Engine::LogType::Exception),
                testing::Contains(testing::HasSubstr("queued action failed")));
    Frame();
    EXPECT_THAT(ran, ElementsAre(1, 3));
}

// ---- back key ----

TEST_F(HostTest, TheBackKeyGoesToTheBackActionStackOncePerPress)
{
    RegisterHost({});
    QVRManager::Instance();
    int presses = 0;
    QVR::BackActionStacks::Push("dialog", [&presses](QVR::Handler&) { ++presses; });
    // A frame without the key shows that the handler waits for a press and is not run just because
    // it is on the stack.
    Frame();
    EXPECT_EQ(presses, 0);

    Engine::InputSim::TapKey(Engine::KeyCode::Escape);
    // One tap followed by three frames, so that a press counted again in a later frame would show
    // up as a second call.
    Frames(3);
    EXPECT_EQ(presses, 1);
}

// ---- frame-rate average ----

TEST_F(HostTest, FrameRateAverageAndAZeroFrameTime)
{
    RegisterHost({});
    QVRManager::Instance();
    EXPECT_EQ(QVRManager::FPS(), 0);
    Frame(0.1f);
    EXPECT_EQ(QVRManager::FPS(), 0); // 0 + (10 - 0) x 0.05 = 0.5
    Frame(0.0f);
    EXPECT_EQ(QVRManager::FPS(), INT_MIN); // infinite
    Frame(0.1f);
    EXPECT_EQ(QVRManager::FPS(), INT_MIN); // infinity minus infinity: not a number
    Frame(0.1f);
    EXPECT_EQ(QVRManager::FPS(), 10); // not a number starts over at the frame's rate
    Frames(200, 1.0f / 50.0f);
    // Each frame closes 5 percent of the gap to its own rate. From 10 towards 50 the average after
    // 200 frames is 50 - 40 x 0.95^200, about 49.9986, and dropping the fraction gives 49.
    EXPECT_EQ(QVRManager::FPS(), 49);
}

// ---- scene locations ----

TEST_F(HostTest, SceneLocationGoesToCrossPromotionThenAdsAndNullIsForwarded)
{
    auto& promotion = Engine::Resources::AddAsset<RecordingCrossPromotion>("CrossPromotions");

    QVRManager::RegisterSceneLocation("MainMenu");
    EXPECT_EQ(QVRManager::CurrentSceneLocation(), "MainMenu");
    QVRManager::RegisterSceneLocation(std::nullopt);
    EXPECT_EQ(QVRManager::CurrentSceneLocation(), std::nullopt);

    EXPECT_THAT(log.Messages(), ElementsAre("[QVR] Registering scene location : MainMenu", "cross promotion : MainMenu",
                                            "[Ads] Hide Banner : MainMenu", "[QVR] Registering scene location : ",
                                            "cross promotion : <null>", "[Ads] Hide Banner : "));
    EXPECT_THAT(promotion.received, ElementsAre(std::optional<std::string>("MainMenu"), std::nullopt));
}

enum class TestLocation { PauseMenu };
// Stands beside the enumeration so that a template can find it by argument-dependent lookup. The
// language gives no way to get at a member's name without such a function.
const char* ToString(TestLocation) { return "PauseMenu"; }

TEST_F(HostTest, SceneLocationByEnumerationUsesTheMemberName)
{
    QVRManager::SetSceneLocation(TestLocation::PauseMenu);
    EXPECT_EQ(QVRManager::CurrentSceneLocation(), "PauseMenu");
}

// ---- environment ----

struct EnvironmentCase {
    // Also becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores, and it has to be unique within the suite.
    const char* name;
    Engine::RuntimePlatform platform;
    const char* model;
    const char* os;
    const char* vendor;
    // No value means that no override is set, and the expected lines then show Google.
    std::optional<QVRManager::AppStoreType> store;
    // The complete log of one detection, in order, so a line too many fails as well.
    std::vector<std::string> lines;
    bool fireTV;
};

// GoogleTest calls this when it prints a parameter. Without it a failure would show the raw bytes
// of the struct.
void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class EnvironmentTest : public HostTest, public testing::WithParamInterface<EnvironmentCase> {};

TEST_P(EnvironmentTest, DetectsAndLogsTheEnvironment)
{
    const EnvironmentCase& c = GetParam();
    // Everything the detection reads has to be set before DetectEnvironment(), because the checks
    // below look at the results it stored.
    Engine::Application::SetPlatform(c.platform);
    Engine::SystemInfo::SetDeviceModel(c.model);
    Engine::SystemInfo::SetOperatingSystem(c.os);
    Engine::SystemInfo::SetGraphicsDeviceVendor(c.vendor);
    QVRManager::SetAppStoreOverride(c.store);

    QVRManager::DetectEnvironment();

    EXPECT_EQ(log.Messages(), c.lines);
    EXPECT_EQ(QVRManager::IsFireTV(), c.fireTV);
    EXPECT_EQ(QVRManager::IsPointerActive(), !QVRManager::IsTV());
}

INSTANTIATE_TEST_SUITE_P(Devices, EnvironmentTest,
                         testing::Values(EnvironmentCase{"Phone",
                                                         Engine::RuntimePlatform::Android,
                                                         "Pixel 7",
                                                         "Android OS 14 / API-34",
                                                         "ARM",
                                                         std::nullopt,
                                                         {"[QVR] Runtime : Android", "[QVR] AppStore : Google",
                                                          "[QVR] DeviceForm : Mobile", "[QVR] PointerActive : True"},
                                                         false},
                                         EnvironmentCase{"TvStickOnAndroid",
                                                         Engine::RuntimePlatform::Android,
                                                         "AFTMM",
                                                         "Android OS 9 / API-28",
                                                         "ARM",
                                                         std::nullopt,
                                                         {"[QVR] Runtime : Android", "[QVR] AppStore : Google",
                                                          "[QVR] DeviceForm : TV", "[QVR] PointerActive : False"},
                                                         false},
                                         EnvironmentCase{"FireTvFromTheAmazonStore",
                                                         Engine::RuntimePlatform::Android,
                                                         "AFTKA",
                                                         "Android OS 11",
                                                         "ARM",
                                                         QVRManager::AppStoreType::Amazon,
                                                         {"[QVR] Runtime : Android", "[QVR] AppStore : Amazon",
                                                          "[QVR] DeviceForm : TV", "[QVR] PointerActive : False"},
                                                         true},
                                         EnvironmentCase{"WindowsDesktop",
                                                         Engine::RuntimePlatform::WindowsPlayer,
                                                         "PC",
                                                         "Windows 11 (10.0.22000) 64bit",
                                                         "NVIDIA",
                                                         std::nullopt,
                                                         {"[QVR] Runtime : Windows", "[QVR] AppStore : Google",
                                                          "[QVR] DeviceForm : Desktop", "[QVR] PointerActive : True"},
                                                         false},
                                         EnvironmentCase{"EditorIsOther",
                                                         Engine::RuntimePlatform::LinuxEditor,
                                                         "PC",
                                                         "Linux 6.1",
                                                         "Mesa",
                                                         std::nullopt,
                                                         {"[QVR] Runtime : Other", "[QVR] AppStore : Google",
                                                          "[QVR] DeviceForm : Unknown", "[QVR] PointerActive : True"},
                                                         false}),
                         [](const testing::TestParamInfo<EnvironmentCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HostTest, EnvironmentIsUnsetUntilDetectedAndTheStoreDefaultsToGoogle)
{
    EXPECT_EQ(QVRManager::Runtime(), QVRManager::RuntimeType::Other);
    // AppStore() returns what the last detection stored, here nothing yet, while GetAppStoreType()
    // works the store out when asked and falls back to Google.
    EXPECT_EQ(QVRManager::AppStore(), QVRManager::AppStoreType::Other);
    EXPECT_EQ(QVRManager::DeviceForm(), QVRManager::DeviceFormType::Unknown);
    // Before detection the pointer counts as inactive even though no TV was found, so code that
    // asks too early gets the answer meant for a TV.
    EXPECT_FALSE(QVRManager::IsPointerActive());
    EXPECT_EQ(QVRManager::GetAppStoreType(), QVRManager::AppStoreType::Google);
    EXPECT_EQ(QVRManager::GetPlatformString(), "google");
    // The override changes the platform string at once, without another detection.
    QVRManager::SetAppStoreOverride(QVRManager::AppStoreType::Amazon);
    EXPECT_EQ(QVRManager::GetPlatformString(), "amazon");
}

// ---- application life cycle ----

TEST_F(HostTest, QuitLogsRaisesTheEventAndReplacesTheCancellationToken)
{
    RegisterHost({});
    QVRManager::Instance();
    Frame();
    // The token is taken before quitting because the host swaps its source then. The old token has
    // to report the stop, and a fresh one must not, or work started later would begin as
    // cancelled.
    const std::stop_token before = QVRManager::CancellationToken();
    int raised = 0;
    // Subscribes from another thread and waits for it, so the handler is in place before the quit
    // and subscribing is not tied to the main thread.
    std::thread([&raised] { QVRManager::ApplicationQuit.Subscribe([&raised] { ++raised; }); }).join();

    Engine::World::Quit();

    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[QVR] Application Quit"));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(before.stop_requested());
    EXPECT_FALSE(QVRManager::CancellationToken().stop_requested());
}

// ---- login ----

class ScriptedLogin : public QVR::Core::Modules::Authentication_Core {
public:
    int logins = 0;
    bool loggedIn = false;

protected:
    void OnLoad() override { SetInstance(this); }
    bool isLoggedIn() override { return loggedIn; }
    Engine::Routine login() override
    {
        ++logins;
        loggedIn = true;
        // Makes the function a coroutine. It has nothing to wait for, so the login is complete as
        // soon as the routine runs.
        co_return;
    }
    Engine::Routine logout() override { co_return; }
    std::string getUserId() override { return "player-7"; }
    std::string getUserName() override { return ""; }
    std::string getUserEmail() override { return ""; }
};

TEST_F(HostTest, AuthenticateUserLogsInAfterFiveSecondsOfRealTime)
{
    auto& login = Engine::Resources::AddAsset<ScriptedLogin>("Login");
    RegisterHost({});
    QVRManager* host = QVRManager::Instance();
    // With the time scale at 0 game time stands still, so the wait can end only if it counts real
    // time.
    Engine::Time::SetTimeScale(0.0f);
    host->StartCoroutine(host->AuthenticateUser());

    // 4.9 seconds is just short of the delay and the next 0.1 completes the five, which pins the
    // limit from both sides.
    Seconds(4.9);
    EXPECT_EQ(login.logins, 0);
    Seconds(0.1);
    EXPECT_EQ(login.logins, 1);
    EXPECT_TRUE(log.Contains("Current UserId : player-7"));
}

TEST_F(HostTest, AuthenticateUserWithoutALoginModuleDoesNothing)
{
    RegisterHost({});
    QVRManager* host = QVRManager::Instance();
    const auto routine = host->StartCoroutine(host->AuthenticateUser());
    // Starting a routine runs it up to its first wait. Without a login module it ends before any
    // wait, so it is finished without a single frame.
    EXPECT_FALSE(host->IsRoutineRunning(routine));
    // Runs past the five seconds of the normal case, so that a late login would still be noticed.
    Seconds(6.0);
    EXPECT_THAT(log.Messages(), testing::Not(testing::Contains(testing::StartsWith("Current UserId"))));
}

// ---- policy pages on TV ----

class QRPanelTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The addresses of the policy pages come from CoreConfig, so the asset has to exist before
        // a page is opened.
        Engine::Resources::AddAsset<QVR::CoreConfig>("CoreConfig");
        RegisterHost({});
        Engine::Resources::RegisterTemplate("QRPanel", []() -> Engine::GameObject& {
            auto& panel = Engine::GameObject::Create("QRPanel");
            // The button is a child of the panel, so the test can reach the panel as the button's
            // parent.
            Engine::GameObject::Create("Close", &panel.transform()).AddComponent<Engine::Button>();
            return panel;
        });
        auto& ui = Engine::GameObject::Create("EventSystem");
        events = &ui.AddComponent<Engine::EventSystem>();
        settings = &Engine::GameObject::Create("Settings");
        settings->AddComponent<Engine::Button>();
        other = &Engine::GameObject::Create("Other");
        // Something has to hold the focus before the panel opens, or there would be nothing to
        // give back when it closes.
        events->SetSelectedGameObject(settings);
    }

    Engine::EventSystem* events = nullptr;
    Engine::GameObject* settings = nullptr;
    Engine::GameObject* other = nullptr;
};

TEST_F(QRPanelTest, OnTVThePanelHoldsTheFocusUntilClosedThenGivesItBack)
{
    // A model that detection reports as a TV, as the environment cases show. The form is stored by
    // DetectEnvironment(), so the order of these two lines matters.
    Engine::SystemInfo::SetDeviceModel("AFTMM");
    QVRManager::DetectEnvironment();
    QVRManager* host = QVRManager::Instance();

    QVRManager::OpenPrivacyPolicy();

    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    auto* button = host->GetComponentInChildren<Engine::Button>(true);
    ASSERT_NE(button, nullptr);
    Engine::GameObject* close = &button->gameObject();
    EXPECT_EQ(events->currentSelectedGameObject(), close);

    // Moves the focus away while the panel is open. The panel does not take it back at once: the
    // first frame leaves it on the other object, and the second returns it to the close button.
    events->SetSelectedGameObject(other);
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), other);
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), close);

    // Held as a reference that turns false on destruction, and taken now because the button cannot
    // be asked for its parent once the panel is gone.
    const Engine::Ref<Engine::GameObject> panel(&close->transform().parent()->gameObject());
    EXPECT_EQ(panel->transform().parent(), &host->transform());
    ASSERT_TRUE(Engine::UI::Press(*close));
    // The focus returns within the press itself, before another frame has run.
    EXPECT_EQ(events->currentSelectedGameObject(), settings);
    // If the panel went on guarding the focus after closing, these frames would take it from
    // Settings again.
    Frames(3);
    EXPECT_FALSE(panel);
    EXPECT_EQ(events->currentSelectedGameObject(), settings);
}

TEST_F(QRPanelTest, OffTVThePageOpensInTheBrowser)
{
    QVRManager::DetectEnvironment();
    QVRManager* host = QVRManager::Instance();
    QVRManager::OpenTermsOfService();
    EXPECT_THAT(Engine::Application::OpenedUrls(), ElementsAre(QVR::CoreConfig::Instance()->TermsOfServiceUrl));
    // No button under the host means that no panel was built: off TV the browser replaces it and
    // is not opened in addition.
    EXPECT_EQ(host->GetComponentInChildren<Engine::Button>(true), nullptr);
}

struct SaveCase {
    const char* name;
    // The event that should cause the save, run after a value has been set in memory.
    std::function<void()> happen;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class HostSaveTest : public HostTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(HostSaveTest, SavesTheJsonPreferencesStore)
{
    Engine::Application::SetIdentifier("com.quorvel.runner");
    RegisterHost({});
    QVRManager::Instance();
    Frame();
    // Changes the store in memory, and nothing in this test asks for a save. If the event did not
    // write the file, the read after Boot() would give the default 0 and not 5.
    QVR::Core::DataManagement::QVPlayerPrefs::Set("coins", 5);

    GetParam().happen();
    Boot(); // only what reached the file survives

    EXPECT_EQ(QVR::Core::DataManagement::QVPlayerPrefs::Get("coins", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(AppLifeCycle, HostSaveTest,
                         testing::Values(SaveCase{"Pause", [] { Engine::World::SetApplicationPause(true); }},
                                         SaveCase{"Resume", [] { Engine::World::SetApplicationPause(false); }},
                                         SaveCase{"Quit", [] { Engine::World::Quit(); }}),
                         [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// The counterpart of the save tests: the same steps without an event lose the value. It shows that
// neither setting a value, nor stepping frames, nor Boot() writes the file, so the events alone
// account for the saves above.
TEST_F(HostTest, WithoutPauseOrQuitTheJsonPreferencesStoreStaysInMemory)
{
    Engine::Application::SetIdentifier("com.quorvel.runner");
    RegisterHost({});
    QVRManager::Instance();
    Frame();
    QVR::Core::DataManagement::QVPlayerPrefs::Set("coins", 5);
    Frames(3);
    Boot();
    EXPECT_EQ(QVR::Core::DataManagement::QVPlayerPrefs::Get("coins", 0), 0);
}

} // namespace
