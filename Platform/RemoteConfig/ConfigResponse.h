#pragma once

#include <string>

namespace Engine::RemoteConfig {

enum class ConfigRequestStatus { None, Pending, Success, Failed };

const char* ToString(ConfigRequestStatus status);

// What the service reports when a fetch completes. A failed fetch leaves the fetched configuration
// as it was (empty before the first success).
struct ConfigResponse {
    ConfigRequestStatus requestStatus = ConfigRequestStatus::None;
    // Why the fetch failed; empty on success.
    std::string error;
};

} // namespace Engine::RemoteConfig
