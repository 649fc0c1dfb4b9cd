/*
 * Checks that the remote value interstitial_level is read through one shared variable, takes its
 * value from a completed fetch and otherwise gives the reader's default. Each test adds a scripted
 * config asset, fills its JSON values and then calls Complete, which lets the variable see them.
 * The values have to be in place before Complete announces them.
 */
#include "Project/Scripts/Core/RC_Manager.h"

#include "Core/Scripts/Core/DataManagement/IDataSource.h"
#include "Core/Scripts/Core/Modules/RC_Variable.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"

#include "Support/EngineFixture.h"

#include <optional>
#include <string>

namespace {

using QVR::Core::DataManagement::IDataSource;
using QVR::Core::Modules::RC_Variable;
using QVR::Core::Modules::RemoteConfig_Core;

// A remote-configuration module whose fetch the test completes with the values it chose.
class ScriptedConfig : public RemoteConfig_Core, public IDataSource {
public:
    Engine::Json values = Engine::Json::object();

    // Sets the initialised state before the trigger, so a listener run by the trigger finds the
    // module already initialised.
    void Complete()
    {
        SetIsInitialized(true);
        TriggerConfigUpdated();
    }

    bool HasKey(const std::string& key) const override { return values.contains(key); }
    bool GetBool(const std::string& key, bool d) const override { return values.value(key, d); }
    int GetInt(const std::string& key, int d) const override { return values.value(key, d); }
    std::int64_t GetLong(const std::string& key, std::int64_t d) const override { return values.value(key, d); }
    float GetFloat(const std::string& key, float d) const override { return values.value(key, d); }
    double GetDouble(const std::string& key, double d) const override { return values.value(key, d); }
    std::string GetString(const std::string& key, const std::string& d) const override { return values.value(key, d); }
    Engine::Json GetJsonNode(const std::string& key, const std::optional<std::string>&) const override
    {
        // The fallback string is ignored: an absent key yields a default-constructed Json instead.
        return values.value(key, Engine::Json());
    }

protected:
    // Each asset installs itself as the module's instance on load, so the one added after a world
    // reset takes over.
    void OnLoad() override { SetInstance(this); }
};

class RemoteValues : public Testing::EngineFixture {};

TEST_F(RemoteValues, InterstitialLevelIsTheSharedVariableAndFollowsTheFetchInEveryWorld)
{
    // Compares addresses, not values: both names must lead to one object.
    EXPECT_EQ(&RC_Manager::interstitial_level, &RC_Variable<int>::Get("interstitial_level"));
    EXPECT_EQ(RC_Manager::interstitial_level.Name(), "interstitial_level");
    EXPECT_EQ(RC_Manager::interstitial_level.Value(0), 0);

    auto& config = Engine::Resources::AddAsset<ScriptedConfig>("RemoteConfig");
    config.values["interstitial_level"] = 3;
    config.Complete();
    EXPECT_EQ(RC_Manager::interstitial_level.Value(0), 3);

    // A new process starts from the reader's default and takes the next fetch again.
    Engine::World::Reset();
    // The reset must drop the 3 of the first fetch, so the variable reads 0 until the second
    // config completes.
    EXPECT_FALSE(RC_Manager::interstitial_level.IsRefreshed());
    EXPECT_EQ(RC_Manager::interstitial_level.Value(0), 0);
    auto& next = Engine::Resources::AddAsset<ScriptedConfig>("RemoteConfig");
    next.values["interstitial_level"] = 5;
    next.Complete();
    EXPECT_EQ(RC_Manager::interstitial_level.Value(0), 5);
}

TEST_F(RemoteValues, InterstitialLevelKeepsTheDefaultWhenTheFetchLacksIt)
{
    auto& config = Engine::Resources::AddAsset<ScriptedConfig>("RemoteConfig");
    // The fetch completes but carries an unrelated key, so completion alone must not mark the
    // variable as refreshed.
    config.values["other"] = 9;
    config.Complete();
    EXPECT_FALSE(RC_Manager::interstitial_level.IsRefreshed());
    EXPECT_EQ(RC_Manager::interstitial_level.Value(0), 0);
}

} // namespace
