#pragma once

#include "Platform/Engine/Json.h"

#include <string>
#include <utility>
#include <vector>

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

    // One default notification; a serialisable record, like its wrapper.
    struct NotificationConfig {
        std::string title;
        std::vector<std::string> message;
        std::string scheduleTime; // in the native scheduler's notation
    };
    // What the default path sends: {"config": [...]}.
    struct NotificationWrapper {
        explicit NotificationWrapper(std::vector<NotificationConfig> configs) : config(std::move(configs)) {}
        std::vector<NotificationConfig> config;
        // Pretty-printed, members in field order.
        std::string ToJson() const;
    };

    // Hands the text, unchanged, to the native scheduler.
    void ScheduleNotification(const std::string& configJson);

private:
    friend struct NotificationManagerTestAccess;
    // A schedule built in code, written as its wrapper's JSON; nothing calls it.
    void ScheduleDefaultNotifications(const std::vector<NotificationConfig>& notificationConfig);

    static Modules::RC_Variable<Engine::Json>& notification_config();
    void OnConfigUpdated(DataManagement::IDataSource* source);
};

ENGINE_JSON_RECORD(NotificationManager::NotificationConfig, title, message, scheduleTime)
ENGINE_JSON_RECORD(NotificationManager::NotificationWrapper, config)

} // namespace QVR::Core::Utils
