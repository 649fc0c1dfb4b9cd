#pragma once

#include "Core/Scripts/Core/DataManagement/IDataSource.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QVR::RemoteConfig {

// The remote-configuration module over the platform's service: picks the service environment,
// fetches the configuration once per process, marks remote configuration initialised when the
// fetch completes (successful or not), then serves the fetched values to every listener.
class RemoteConfig : public Core::Modules::RemoteConfig_Core, public Core::DataManagement::IDataSource {
public:
    // The (empty) attributes handed to the fetch.
    struct UserAttributes {};
    struct AppAttributes {};

    // Starts the one fetch of the process in the environment chosen from the store, the device
    // form and the build (QVRManager::DetectEnvironment must have run).
    void Init(QVRManager& manager) override;

    // The environment id for the current store, device and build; none leaves the service's default.
    std::optional<std::string> ChooseEnvironment() const;

    bool HasKey(const std::string& key) const override;
    bool GetBool(const std::string& key, bool defValue) const override;
    int GetInt(const std::string& key, int defValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defValue) const override;
    float GetFloat(const std::string& key, float defValue) const override;
    // The key's text parsed as a decimal number; defValue when absent or not a number.
    double GetDouble(const std::string& key, double defValue) const override;
    std::string GetString(const std::string& key, const std::string& defValue) const override;
    // A value that is not JSON is logged and counts as no value: the default's node, or null.
    Engine::Json GetJsonNode(const std::string& key, const std::optional<std::string>& defValue) const override;
    static void ResetStatics();

protected:
    // Enable step: becomes RemoteConfig_Core's instance and fills the raw copy at every update.
    void OnLoad() override;
    void OnDisable() override;

private:
    static void ConfigManagerOnFetchCompleted();
    static void CopyConfigData(ConfigData& data);

    Engine::Subscription configAction_;
};

// Both attribute records go to the service as empty JSON objects.
inline void to_json(Engine::Json& json, const RemoteConfig::UserAttributes&) { json = Engine::Json::object(); }
inline void to_json(Engine::Json& json, const RemoteConfig::AppAttributes&) { json = Engine::Json::object(); }

} // namespace QVR::RemoteConfig
