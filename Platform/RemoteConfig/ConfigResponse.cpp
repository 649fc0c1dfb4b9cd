#include "Platform/RemoteConfig/ConfigResponse.h"

namespace Engine::RemoteConfig {

const char* ToString(ConfigRequestStatus status)
{
    switch (status) {
    case ConfigRequestStatus::None: return "None";
    case ConfigRequestStatus::Pending: return "Pending";
    case ConfigRequestStatus::Success: return "Success";
    case ConfigRequestStatus::Failed: return "Failed";
    }
    return "None";
}

} // namespace Engine::RemoteConfig
