/*
 * Checks how a remote-configuration module passes its values to listeners and typed variables,
 * using a JSON-backed module whose fetch the test finishes by hand. A test adds the module as an
 * asset, fills its values and calls Complete; listeners and variables then read through the
 * IDataSource interface that the same object implements. Variables are shared by type and key and
 * reached through static functions, so the tests use separate keys. Several tests also compare the
 * log, which shows which variables an update refreshed.
 */
#include "Core/Scripts/Core/DataManagement/IDataSource.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/RC_Variable.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"

#include "Support/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using QVR::Core::DataManagement::IDataSource;
using QVR::Core::Logging::QVLog;
using QVR::Core::Modules::RC_Variable;
using QVR::Core::Modules::RemoteConfig_Core;
using testing::ElementsAre;

// A remote-configuration module over a JSON object that the test completes by hand.
class JsonConfig : public RemoteConfig_Core, public IDataSource {
public:
    Engine::Json values = Engine::Json::object();

    void Complete()
    {
        // The flag must be set before the trigger. Triggered on a module that is not initialized,
        // an update logs its request line and then serves no listener.
        SetIsInitialized(true);
        TriggerConfigUpdated();
    }

    void CopyKeysOnUpdate()
    {
        // ConfigAction runs after the listeners, so configData is still empty while they are being
        // served. Values are stored as JSON text, so the number 4 becomes the string "4", and
        // try_emplace leaves an entry that is already present untouched. The lambda captures this,
        // so the subscription must not be raised after the module is gone.
        ConfigAction.Subscribe([this](ConfigData& data) {
            for (const auto& item : values.items()) {
                data.try_emplace(item.key(), Engine::DumpJson(item.value()));
            }
        });
    }

    bool HasKey(const std::string& key) const override { return values.contains(key); }
    bool GetBool(const std::string& key, bool d) const override { return values.value(key, d); }
    int GetInt(const std::string& key, int d) const override { return values.value(key, d); }
    std::int64_t GetLong(const std::string& key, std::int64_t d) const override { return values.value(key, d); }
    float GetFloat(const std::string& key, float d) const override { return values.value(key, d); }
    double GetDouble(const std::string& key, double d) const override { return values.value(key, d); }
    std::string GetString(const std::string& key, const std::string& d) const override { return values.value(key, d); }
    // The text default is ignored here: a missing key gives a default-constructed node, not the
    // parsed default.
    Engine::Json GetJsonNode(const std::string& key, const std::optional<std::string>&) const override
    {
        return values.value(key, Engine::Json());
    }

protected:
    // Makes this asset the module behind the static functions of RemoteConfig_Core, which is why
    // the tests only have to add it.
    void OnLoad() override { SetInstance(this); }
};

class RemoteConfigCoreTest : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The log comparisons depend on this category being switched on.
        QVLog::SetContextMask(QVLog::FlagRemoteConfig);
    }

    std::vector<std::string> RemoteConfigLines() const
    {
        std::vector<std::string> lines;
        for (const auto& message : log.Messages()) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test; a message with the tag further in is left out.
            if (message.rfind("[RemoteConfig] ", 0) == 0) {
                lines.push_back(message);
            }
        }
        return lines;
    }
};

TEST_F(RemoteConfigCoreTest, WithoutAModuleNothingIsEverServedAndReadersKeepTheirDefaults)
{
    auto& level = RC_Variable<int>::Get("core_without_module");
    int calls = 0;
    RemoteConfig_Core::RegisterConfigUpdateListener([&calls](IDataSource*) { ++calls; });
    // Gives anything deferred a chance to run before the counter is checked.
    Frames(5);

    EXPECT_FALSE(RemoteConfig_Core::IsInitialized());
    EXPECT_EQ(RemoteConfig_Core::Instance(), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(level.IsRefreshed());
    // The default belongs to the call and is not stored in the variable, so reading with 7 and
    // then with 8 gives 7 and then 8.
    EXPECT_EQ(level.Value(7), 7);
    EXPECT_EQ(level.Value(8), 8) << "each reader passes its own default";
}

TEST_F(RemoteConfigCoreTest, OneVariablePerTypeAndKey)
{
    auto& first = RC_Variable<int>::Get("core_shared");
    auto& second = RC_Variable<int>::Get("core_shared");
    auto& asBool = RC_Variable<bool>::Get("core_shared");
    auto& other = RC_Variable<int>::Get("core_other");

    EXPECT_EQ(&first, &second);
    // The two variables have unrelated types, so their addresses can only be compared as plain
    // pointers. The key is the same, yet int and bool each get their own object.
    EXPECT_NE(static_cast<const void*>(&first), static_cast<const void*>(&asBool));
    EXPECT_NE(&first, &other);
    EXPECT_EQ(first.Name(), "core_shared");
    EXPECT_EQ(RC_Variable<int>::Variables().count("core_shared"), 1u);
}

TEST_F(RemoteConfigCoreTest, ListenersRunInSubscriptionOrderThenTheHook)
{
    auto& config = Engine::Resources::AddAsset<JsonConfig>("RemoteConfig");
    config.values = Engine::ParseJson(R"({"core_order": 4})");
    config.CopyKeysOnUpdate();
    std::vector<std::string> calls;
    RemoteConfig_Core::RegisterConfigUpdateListener(
        [&](IDataSource* source) { calls.push_back("first sees " + std::to_string(source->GetInt("core_order", 0))); });
    // The variable subscribes here, between the two listeners, and this position decides when it
    // is refreshed during the update.
    auto& variable = RC_Variable<int>::Get("core_order");
    // Registered after the variable, so it already reads 4 and not the default 0. It still finds 0
    // raw keys, because the copy is made only once the listeners have finished.
    RemoteConfig_Core::RegisterConfigUpdateListener([&](IDataSource*) {
        calls.push_back("last sees variable " + std::to_string(variable.Value(0)));
        calls.push_back("raw copy has " + std::to_string(config.configData().size()) + " keys");
    });

    config.Complete();

    EXPECT_THAT(calls, ElementsAre("first sees 4", "last sees variable 4", "raw copy has 0 keys"));
    EXPECT_EQ(config.configData().at("core_order"), "4");
    EXPECT_THAT(RemoteConfigLines(), ElementsAre("[RemoteConfig] RemoteConfig >> RequestUpdate()",
                                                 "[RemoteConfig] RemoteConfig >> OnConfigUpdated",
                                                 "[RemoteConfig] Refreshed RC : core_order = 4"));
}

TEST_F(RemoteConfigCoreTest, AnUpdateBeforeTheFirstFetchServesNobody)
{
    auto& config = Engine::Resources::AddAsset<JsonConfig>("RemoteConfig");
    int calls = 0;
    RemoteConfig_Core::RegisterConfigUpdateListener([&calls](IDataSource*) { ++calls; });
    // Deriving from JsonConfig gives access to the static trigger without going through Complete,
    // so the initialized flag stays unset. No EarlyTrigger object is made, and the module in place
    // is still config.
    struct EarlyTrigger : JsonConfig {
        static void Run() { TriggerConfigUpdated(); }
    };
    EarlyTrigger::Run();

    EXPECT_EQ(calls, 0);
    EXPECT_THAT(RemoteConfigLines(), ElementsAre("[RemoteConfig] RemoteConfig >> RequestUpdate()"));
    (void)config;
}

TEST_F(RemoteConfigCoreTest, ALateListenerIsServedAtOnceAndAgainAtLaterUpdates)
{
    auto& config = Engine::Resources::AddAsset<JsonConfig>("RemoteConfig");
    // The update happens while no listener is registered. The later registration must therefore
    // serve the listener itself, which brings the count to 1 before the second Complete makes it
    // 2.
    config.Complete();
    std::vector<IDataSource*> served;
    RemoteConfig_Core::RegisterConfigUpdateListener([&](IDataSource* s) { served.push_back(s); });
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0], static_cast<IDataSource*>(&config));

    config.Complete();
    EXPECT_EQ(served.size(), 2u);
}

TEST_F(RemoteConfigCoreTest, AVariableKeepsItsValueThroughAnUpdateWithoutItsKey)
{
    auto& config = Engine::Resources::AddAsset<JsonConfig>("RemoteConfig");
    auto& flag = RC_Variable<bool>::Get("core_keeps");
    config.values = Engine::ParseJson(R"({"core_keeps": false})");
    config.Complete();
    // Replacing the whole object removes the key, so the second update finds nothing for the
    // variable to read and false must survive.
    config.values = Engine::Json::object();
    config.Complete();

    EXPECT_TRUE(flag.IsRefreshed());
    EXPECT_FALSE(flag.Value(true));
    EXPECT_THAT(RemoteConfigLines(), testing::Contains("[RemoteConfig] Refreshed RC : core_keeps = False").Times(1))
        << "an update without the key changes nothing and logs nothing for it";
}

TEST_F(RemoteConfigCoreTest, AFailingListenerEndsThatUpdate)
{
    auto& config = Engine::Resources::AddAsset<JsonConfig>("RemoteConfig");
    config.values = Engine::ParseJson(R"({"core_after_throw": 1})");
    config.CopyKeysOnUpdate();
    // Registered before the variable is created, so the throw happens before the variable's turn.
    // The exception leaves through Complete, and the copy into configData is not reached either.
    RemoteConfig_Core::RegisterConfigUpdateListener([](IDataSource*) { throw std::runtime_error("listener broke"); });
    auto& after = RC_Variable<int>::Get("core_after_throw");

    EXPECT_THROW(config.Complete(), std::runtime_error);
    EXPECT_FALSE(after.IsRefreshed());
    EXPECT_TRUE(config.configData().empty());
}

TEST_F(RemoteConfigCoreTest, ANewWorldStartsEveryVariableAfresh)
{
    // This reference is used on both sides of the reset, so the variable object itself has to
    // outlive the world; only its value and refreshed state start again.
    auto& variable = RC_Variable<std::string>::Get("core_new_world");
    {
        auto& config = Engine::Resources::AddAsset<JsonConfig>("RemoteConfig");
        config.values = Engine::ParseJson(R"({"core_new_world": "first"})");
        config.Complete();
        ASSERT_EQ(variable.Value("default"), "first");
    }

    Engine::World::Reset();
    // The log check at the end needs this category switched on in the new world too.
    QVLog::SetContextMask(QVLog::FlagRemoteConfig);
    EXPECT_FALSE(RemoteConfig_Core::IsInitialized());
    EXPECT_FALSE(variable.IsRefreshed());
    EXPECT_EQ(variable.Value("default"), "default");

    auto& config = Engine::Resources::AddAsset<JsonConfig>("RemoteConfig");
    config.values = Engine::ParseJson(R"({"core_new_world": "second"})");
    config.Complete();
    EXPECT_EQ(variable.Value("default"), "second") << "still subscribed in the new world";
    // Had the variable subscribed a second time after the reset, this one update would log the
    // line twice.
    EXPECT_THAT(RemoteConfigLines(),
                testing::Contains("[RemoteConfig] Refreshed RC : core_new_world = second").Times(1))
        << "subscribed once, not once per world";
}

} // namespace
