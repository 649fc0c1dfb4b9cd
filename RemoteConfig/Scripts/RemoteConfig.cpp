/*
 * Brings the service's configuration into the framework. Init chooses an environment and starts
 * the fetch; its completion marks the module initialised and triggers the update, at which the
 * listener registered in OnLoad copies the values. The getters do not use that copy but read the
 * service's current configuration on each call.
 */
#include "RemoteConfig/Scripts/RemoteConfig.h"

#include "Core/Scripts/Core/DataManagement/ValueText.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/RemoteConfig/ConfigManager.h"

namespace QVR::RemoteConfig {

namespace {

using Core::DataManagement::ValueText;
using Engine::RemoteConfig::ConfigManager;

// The process fetches once; a new world is a new process.
bool fetchStarted = false;

} // namespace

void RemoteConfig::ResetStatics() { fetchStarted = false; }

void RemoteConfig::OnLoad()
{
    SetInstance(this);
    configAction_ = ConfigAction.Listen(&RemoteConfig::CopyConfigData);
}

// Ends only the copying at updates; the getters work without this subscription.
void RemoteConfig::OnDisable() { configAction_.Reset(); }

void RemoteConfig::Init(QVRManager& manager)
{
    RemoteConfig_Core::Init(manager);
    // The base initialisation above runs for every instance, while the environment, the
    // subscription and the fetch below happen once until ResetStatics.
    if (fetchStarted) {
        return;
    }
    if (const auto environment = ChooseEnvironment()) {
        ConfigManager::SetEnvironmentID(*environment);
    }
    // Subscribed before the fetch begins, so a completion cannot arrive without its handler.
    ConfigManager::FetchCompleted.Subscribe(
        [](const Engine::RemoteConfig::ConfigResponse&) { ConfigManagerOnFetchCompleted(); });
    fetchStarted = true;
    ConfigManager::FetchConfigs(Engine::Json(UserAttributes{}), Engine::Json(AppAttributes{}));
}

std::optional<std::string> RemoteConfig::ChooseEnvironment() const
{
    const bool debugBuild = Engine::Application::isDebugBuild() || Engine::Application::isEditor();
    // All three conditions must hold. A release build with the development flag set still gets its
    // store's environment, for example tvOS for the Apple store on a TV.
    if (useDevelopmentEnvironment && debugBuild && !Development.empty()) {
        return Development;
    }
    switch (QVRManager::AppStore()) {
    case QVRManager::AppStoreType::Apple: return QVRManager::IsTV() ? tvOS : iOS;
    case QVRManager::AppStoreType::Amazon: return Amazon;
    case QVRManager::AppStoreType::Google: return GooglePlay;
    default: return std::nullopt;
    }
}

void RemoteConfig::ConfigManagerOnFetchCompleted()
{
    logger().Log("RemoteConfig >> ConfigManagerOnFetchCompleted");
    // A failed fetch counts as done too: readers then keep their defaults.
    SetIsInitialized(true);
    TriggerConfigUpdated();
}

void RemoteConfig::CopyConfigData(ConfigData& data)
{
    const auto& config = ConfigManager::appConfig();
    for (const std::string& key : config.GetKeys()) {
        // try_emplace keeps an entry that is already there: if data holds a key before this call,
        // the fetched value does not replace it.
        data.try_emplace(key, config.GetJson(key, "{}"));
    }
}

bool RemoteConfig::HasKey(const std::string& key) const { return ConfigManager::appConfig().HasKey(key); }

bool RemoteConfig::GetBool(const std::string& key, bool defValue) const
{
    return ConfigManager::appConfig().GetBool(key, defValue);
}

int RemoteConfig::GetInt(const std::string& key, int defValue) const
{
    return ConfigManager::appConfig().GetInt(key, defValue);
}

std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t defValue) const
{
    return ConfigManager::appConfig().GetLong(key, defValue);
}

float RemoteConfig::GetFloat(const std::string& key, float defValue) const
{
    return ConfigManager::appConfig().GetFloat(key, defValue);
}

double RemoteConfig::GetDouble(const std::string& key, double defValue) const
{
    // The default travels as text and is parsed back when the key is absent. Text such as "abc"
    // fails to parse, and value_or then gives defValue.
    const std::string text = ConfigManager::appConfig().GetString(key, Engine::TextForm::Double(defValue));
    return ValueText::ParseDouble(text).value_or(defValue);
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defValue) const
{
    return ConfigManager::appConfig().GetString(key, defValue);
}

Engine::Json RemoteConfig::GetJsonNode(const std::string& key, const std::optional<std::string>& defValue) const
{
    const auto& config = ConfigManager::appConfig();
    // Checked first so that an absent key goes quietly to the default; the empty fallback text
    // below would fail to parse and be logged as a broken value.
    if (!config.HasKey(key)) {
        return ValueText::JsonNode(std::nullopt, defValue);
    }
    std::string error;
    Engine::Json node = Engine::ParseJson(config.GetJson(key, ""), &error);
    if (!node.is_discarded()) {
        return node;
    }
    // A broken value must not end the update for the listeners and variables after this one.
    logger().LogError("RemoteConfig >> Value of " + key + " is not valid JSON, taken as no value: " + error);
    return ValueText::JsonNode(std::nullopt, defValue);
}

} // namespace QVR::RemoteConfig
