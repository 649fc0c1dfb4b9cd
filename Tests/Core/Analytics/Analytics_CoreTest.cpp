/*
 * Checks that the analytics facade sends its events through the one multiplexer, with the right
 * names, keys and values. A listener registered in SetUp records each call as text, which the
 * tests compare in order. It also keeps the last parameter map, since the text does not show the
 * numbers behind enumeration values.
 */
#include "Support/EngineFixture.h"

#include "RecordingListener.h"

#include "Core/Scripts/Core/Analytics/Analytics_Core.h"
#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using HubTest::RecordingListener;
using QVR::QVRManager;
using QVR::Core::Analytics::Analytics_Core;
using QVR::Core::Analytics::EnumValue;
using QVR::Core::Analytics::EventsMuliplexer;
using QVR::Core::Analytics::ParameterMap;
using testing::ElementsAre;

namespace {

// Keeps the map of the last custom event.
class MapKeeper : public RecordingListener {
public:
    ParameterMap last;
    void Log(const std::string& name, const ParameterMap& parameters) override
    {
        // Stored before the base class records the call, so the typed values can be read after the
        // text has been checked.
        last = parameters;
        RecordingListener::Log(name, parameters);
    }
};

class Analytics_CoreTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        EventsMuliplexer::RegisterListener(listener);
    }

    MapKeeper listener;
};

TEST_F(Analytics_CoreTest, EveryFieldLeadsToTheOneMultiplexer)
{
    Analytics_Core::Init();
    EventsMuliplexer& hub = EventsMuliplexer::Instance;
    // The cast matters: a base class part may have a different address from the whole object, so
    // each field is compared with the matching part of the hub.
    EXPECT_EQ(&Analytics_Core::Custom, static_cast<QVR::Core::Analytics::ICustomEvents*>(&hub));
    EXPECT_EQ(&Analytics_Core::Ad, static_cast<QVR::Core::Analytics::IAdEvents*>(&hub));
    EXPECT_EQ(&Analytics_Core::Resource, static_cast<QVR::Core::Analytics::IResourceEvents*>(&hub));
    EXPECT_EQ(&Analytics_Core::Progression, static_cast<QVR::Core::Analytics::IProgressionEvents*>(&hub));
    EXPECT_EQ(&Analytics_Core::Error, static_cast<QVR::Core::Analytics::IErrorEvents*>(&hub));
    EXPECT_EQ(&Analytics_Core::logger, &QVR::Core::Logging::QVLog::Analytics);

    // Sends through the fields themselves, to show that such calls arrive at a registered
    // listener.
    Analytics_Core::Progression.Started("Level_1", 0);
    Analytics_Core::Resource.Source(30, "coin", "currency", ParameterMap{});
    EXPECT_THAT(listener.calls, ElementsAre("Started(Level_1 0)", "Source(30 coin currency {})"));
}

TEST_F(Analytics_CoreTest, FirstLaunchSendsTheEnvironmentInOrderWithEnumerationNames)
{
    // The simulated device must be set before DetectEnvironment reads it.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    Engine::SystemInfo::SetDeviceModel("SM-A155F");
    Engine::SystemInfo::SetOperatingSystem("Android OS 14");
    Engine::SystemInfo::SetDeviceName("Galaxy A15");
    QVRManager::DetectEnvironment();
    // Registered before Instance is called below, so that the manager can be built from this
    // template.
    Engine::Resources::RegisterTemplate("QVRManager", []() -> Engine::GameObject& {
        auto& go = Engine::GameObject::Create("QVRManager");
        go.AddComponent<QVRManager>();
        return go;
    });
    QVRManager::Instance();
    Frame();
    // Drops whatever the manager's start may have sent, leaving the first launch event alone.
    listener.calls.clear();

    Analytics_Core::FirstLaunch();

    // The device name is sent in lower case, "Galaxy A15" as "galaxy a15", and the model code set
    // above does not appear.
    ASSERT_THAT(listener.calls, ElementsAre("Log(first_launch {runtime=Android, app_store=Google, "
                                            "device_form=Mobile, device_model_name=galaxy a15})"));
    ASSERT_EQ(listener.last.Count(), 4u);
    EXPECT_THAT(listener.last.Keys(), ElementsAre("runtime", "app_store", "device_form", "device_model_name"));
    // An enumeration value carries its name and its number. The recorded text shows just the name,
    // so the number is checked here.
    EXPECT_EQ(listener.last.Find("runtime")->Get<EnumValue>(), (EnumValue{"Android", 1}));
    EXPECT_EQ(listener.last.Find("app_store")->Get<EnumValue>(), (EnumValue{"Google", 2}));
    EXPECT_EQ(listener.last.Find("device_form")->Get<EnumValue>(), (EnumValue{"Mobile", 1}));
    EXPECT_EQ(listener.last.Find("device_model_name")->Get<std::string>(), "galaxy a15");
}

TEST_F(Analytics_CoreTest, FrameworkEventsCarryTheirKeysInOrder)
{
    Analytics_Core::PromoVideoClicked("MainMenu", "com.quorvel.other");
    Analytics_Core::PromoVideoStatus("com.quorvel.other");
    Analytics_Core::PromoInitializationStatus("ready");
    Analytics_Core::NetworkResponseStatus("https://cfg.example/x", "ok", "200");

    EXPECT_THAT(listener.calls,
                ElementsAre("Log(promo_click {location=MainMenu, package=com.quorvel.other})",
                            "Log(promo_status {package=com.quorvel.other})", "Log(promo_init_status {status=ready})",
                            "Log(network_response_status {url=https://cfg.example/x, response_status=ok, "
                            "response_code=200})"));
}

} // namespace
