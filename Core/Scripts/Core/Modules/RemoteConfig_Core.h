#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"

#include <functional>
#include <map>
#include <string>

namespace QVR::Core::DataManagement {
class IDataSource;
}
namespace QVR::Core::Logging {
class QVLog;
}

namespace QVR::Core::Modules {

template <typename T>
class RC_Variable;

// Base of the remote-configuration module: the "initialised" flag, the update listeners and the
// per-store environment settings. Without a module the flag stays false and no listener is called.
class RemoteConfig_Core : public Module {
public:
    using ConfigData = std::map<std::string, std::string>;
    using ConfigUpdateListener = std::function<void(DataManagement::IDataSource*)>;

    // Environment ids of the remote-configuration service, one per store (tvOS for Apple TV).
    std::string GooglePlay;
    std::string Amazon;
    std::string iOS;
    std::string tvOS;
    std::string Development;
    // Debug builds use Development, when it is set.
    bool useDevelopmentEnvironment = false;

    // Called in subscription order at every update, with the module as the data source.
    static inline Engine::Event<DataManagement::IDataSource*> OnConfigUpdated;

    static RemoteConfig_Core* Instance();
    // The first fetch has completed, whatever its outcome.
    static bool IsInitialized();
    static Logging::QVLog& logger();

    // Subscribes the listener; when remote configuration is already initialised it is also called
    // at once, so a late listener is served at registration and again at every later update.
    static void RegisterConfigUpdateListener(ConfigUpdateListener listener);

    // The raw copy of the fetched keys (key to JSON text), for inspection.
    const ConfigData& configData() const { return _configData; }
    static void ResetStatics();

protected:
    // Run after the listeners at each update, with the raw copy to fill.
    Engine::Event<ConfigData&> ConfigAction;

    static void SetInstance(RemoteConfig_Core* instance);
    static void SetIsInitialized(bool initialized);
    // Serves every listener, then ConfigAction; nothing before the first fetch has completed.
    static void TriggerConfigUpdated();

private:
    template <typename T>
    friend class RC_Variable;

    // Variables live for the process. A new world (World::Reset) stands for a new process, in which
    // every variable made so far would exist again from static initialisation: each is put back to
    // its first state and subscribed again, ahead of any other listener.
    static void AddVariable(std::function<void()> restart);

    ConfigData _configData;
};

} // namespace QVR::Core::Modules
