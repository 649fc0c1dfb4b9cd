#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Json.h"
#include "Platform/RemoteConfig/ConfigResponse.h"
#include "Platform/RemoteConfig/RuntimeConfig.h"

#include <string>
#include <vector>

namespace Engine::RemoteConfig {

// The remote-configuration service as the program sees it: choose an environment, subscribe to
// FetchCompleted, fetch, then read the fetched configuration. A fetch is answered by ConfigServer
// when it is sent; the answer arrives on the main thread during a later frame (ConfigServer's
// delay), when the configuration is replaced (on success) and FetchCompleted is raised. Fetches
// complete in the order they were sent. Main thread only, except subscribing.
class ConfigManager {
public:
    static inline Event<ConfigResponse> FetchCompleted;

    // Empty means the service's default environment.
    static void SetEnvironmentID(std::string environmentId);
    static std::string EnvironmentID();

    static void FetchConfigs(const Json& userAttributes, const Json& appAttributes);

    // Empty until a fetch has succeeded.
    static const RuntimeConfig& appConfig();
    // Of the last completed fetch; Pending while one is on its way, None before any.
    static ConfigRequestStatus requestStatus();

    // Headless facts for tests.
    static int FetchCount();
    static int PendingFetches();
    // The environment each fetch was sent for, in order.
    static std::vector<std::string> FetchedEnvironments();

    static void Reset();
};

} // namespace Engine::RemoteConfig
