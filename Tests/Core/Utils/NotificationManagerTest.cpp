/*
 * Checks which JSON text reaches the Java bridge when notifications are scheduled, either from a
 * list of records or from a remote configuration value. The fixture installs a recording Java
 * class before each test, and Scheduled() reads back what was handed to it. Remote values enter
 * through Publish, and NotificationManager::Init may run before or after that; the tests cover
 * both orders. Log lines are compared as well, to show how far the handling got when nothing was
 * scheduled.
 */
#include "Core/Scripts/Core/DataManagement/KVData.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/Core/Utils/JsonSerializer.h"
#include "Core/Scripts/Core/Utils/NotificationManager.h"

#include "Platform/Android/JavaRuntime.h"
#include "Platform/Engine/Resources.h"

#include "Support/EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using Engine::Android::JavaRuntime;
using QVR::Core::Utils::NotificationManager;

const std::string kBridge = "com.qvr.android.QVR_AndroidBridge";

// Remote configuration whose updates the test raises, serving a fixed key/value table.
class ScriptedRemoteConfig : public QVR::Core::Modules::RemoteConfig_Core, public QVR::Core::DataManagement::KVData {
public:
    // The value is stored before the flag and the event, because a listener may read it while
    // TriggerConfigUpdated is still running. The tests look at the bridge right after this
    // returns, with no frame in between.
    void Publish(const std::string& notificationConfig)
    {
        data["notification_config"] = notificationConfig;
        SetIsInitialized(true);
        TriggerConfigUpdated();
    }

protected:
    // Makes this object the shared remote configuration instance, so what Publish stores is what
    // other code reads through that instance.
    void OnLoad() override { SetInstance(this); }
};

class NotificationManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Gives scheduleNotification a null reply; the calls made to it are what Scheduled()
        // collects later.
        JavaRuntime::Install(kBridge).Returns("scheduleNotification", nullptr);
        remote = &Engine::Resources::AddAsset<ScriptedRemoteConfig>("RemoteConfig");
    }

    // Lists the first argument of each bridge call in call order. A call without arguments makes
    // at(0) throw, and the dereference relies on that argument being a string.
    std::vector<std::string> Scheduled() const
    {
        std::vector<std::string> texts;
        for (const auto& call : JavaRuntime::CallsTo(kBridge, "scheduleNotification")) {
            texts.push_back(*call.args.at(0).AsString());
        }
        return texts;
    }

    // Refers to the asset added in SetUp; the fixture does not delete it.
    ScriptedRemoteConfig* remote = nullptr;
};

} // namespace

namespace QVR::Core::Utils {
// Lets a test schedule a list directly, without Init or a remote update being involved.
struct NotificationManagerTestAccess {
    static void ScheduleDefault(const std::vector<NotificationManager::NotificationConfig>& configs)
    {
        NotificationManager::Instance().ScheduleDefaultNotifications(configs);
    }
};
} // namespace QVR::Core::Utils

namespace {

TEST_F(NotificationManagerTest, TheDefaultScheduleGoesAsItsWrappersPrettyJson)
{
    QVR::Core::Utils::NotificationManagerTestAccess::ScheduleDefault(
        {{"Come back", {"Your run waits", "Coins inside"}, "1d"}, {"Toran", {}, "3d"}});
    // Compared character by character, so the four-space indent, the member order and the inline
    // [] for an empty message list are all part of the expectation.
    const std::string json = "{\n"
                             "    \"config\": [\n"
                             "        {\n"
                             "            \"title\": \"Come back\",\n"
                             "            \"message\": [\n"
                             "                \"Your run waits\",\n"
                             "                \"Coins inside\"\n"
                             "            ],\n"
                             "            \"scheduleTime\": \"1d\"\n"
                             "        },\n"
                             "        {\n"
                             "            \"title\": \"Toran\",\n"
                             "            \"message\": [],\n"
                             "            \"scheduleTime\": \"3d\"\n"
                             "        }\n"
                             "    ]\n"
                             "}";
    EXPECT_THAT(Scheduled(), testing::ElementsAre(json));
    EXPECT_THAT(log.Messages(), testing::Contains("Default Notifications : " + json));

    // The records serialise through the framework's JSON helpers too, both ways.
    using QVR::Core::Utils::JsonSerializer;
    using Wrapper = NotificationManager::NotificationWrapper;
    const std::string compact = R"({"config":[{"title":"Toran","message":["Run"],"scheduleTime":"3d"}]})";
    EXPECT_EQ(JsonSerializer::Serialize(Wrapper({{"Toran", {"Run"}, "3d"}})), compact);
    // Starts with no records, so the one found after reading must come from the text.
    Wrapper read({});
    JsonSerializer::Deserialize(compact, read);
    ASSERT_EQ(read.config.size(), 1u);
    EXPECT_EQ(read.config[0].message, std::vector<std::string>{"Run"});
    EXPECT_EQ(read.config[0].scheduleTime, "3d");
}

TEST_F(NotificationManagerTest, EachUpdateHandsAValueWithMembersToTheNativeScheduler)
{
    NotificationManager::Init();
    EXPECT_TRUE(Scheduled().empty());

    // An empty list still counts as a value, since the object has the member "config". It is sent
    // in compact form: the space after the colon is gone.
    remote->Publish(R"({"config": []})");

    EXPECT_THAT(Scheduled(), testing::ElementsAre(R"({"config":[]})"));
    EXPECT_THAT(log.Messages(),
                testing::ElementsAre("Notification Init called", "Schedule Notifications After Remote Config Update",
                                     R"(Remote Notifications : {"config":[]})"));
}

TEST_F(NotificationManagerTest, ValuesWithoutMembersScheduleNothing)
{
    NotificationManager::Init();
    // An empty object, an empty array and text that does not parse all end without a bridge call.
    // The update line logged three times shows that each one did reach the handler.
    for (const char* value : {"{}", "[]", "not json"}) {
        remote->Publish(value);
    }
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_THAT(log.Messages(), testing::Not(testing::Contains(testing::StartsWith("Remote Notifications"))));
    EXPECT_THAT(log.Messages(), testing::Contains("Schedule Notifications After Remote Config Update").Times(3));
}

TEST_F(NotificationManagerTest, InitAfterRemoteConfigurationCompletedSchedulesAtOnce)
{
    // Init has not run when this update is raised, so the single call expected below comes from
    // Init finding the configuration already complete. An array with an element is passed on just
    // like an object.
    remote->Publish(R"([{"title": "Come back"}])");

    NotificationManager::Init();

    EXPECT_THAT(Scheduled(), testing::ElementsAre(R"([{"title":"Come back"}])"));
}

} // namespace
