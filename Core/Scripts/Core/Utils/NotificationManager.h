#pragma once

#include "Platform/Engine/Json.h"

#include <string>

namespace QVR::Core::Modules {
template <typename T>
class RC_Variable;
}
namespace QVR::Core::DataManagement {
class IDataSource;
}

namespace QVR::Core::Utils {

// Hands the server-decided local-notification schedule (the remote value "notification_config")
// unchanged to the native scheduler after each remote-configuration update. It shows nothing and
// keeps no schedule itself.
class NotificationManager {
public:
    static NotificationManager& Instance();

    // Called once by the core configuration module's start-up: registers the update listener, which
    // runs at once when remote configuration is already initialised.
    static void Init();

    // Hands the text, unchanged, to the native scheduler.
    void ScheduleNotification(const std::string& configJson);

private:
    static Modules::RC_Variable<Engine::Json>& notification_config();
    void OnConfigUpdated(DataManagement::IDataSource* source);
};

} // namespace QVR::Core::Utils
