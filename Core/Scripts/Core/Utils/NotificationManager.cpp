#include "Core/Scripts/Core/Utils/NotificationManager.h"

#include "Core/Scripts/Core/Modules/RC_Variable.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"
#include "Core/Scripts/Core/Natives/Android/AndroidBridge.h"

#include "Platform/Engine/Log.h"

namespace QVR::Core::Utils {

NotificationManager& NotificationManager::Instance()
{
    static NotificationManager instance;
    return instance;
}

Modules::RC_Variable<Engine::Json>& NotificationManager::notification_config()
{
    static Modules::RC_Variable<Engine::Json>& variable =
        Modules::RC_Variable<Engine::Json>::Get("notification_config");
    return variable;
}

void NotificationManager::Init()
{
    Engine::Debug::Log("Notification Init called");
    // The variable subscribes before the manager, so it is refreshed before the manager reads it.
    notification_config();
    Modules::RemoteConfig_Core::RegisterConfigUpdateListener(
        [](DataManagement::IDataSource* source) { Instance().OnConfigUpdated(source); });
}

void NotificationManager::OnConfigUpdated(DataManagement::IDataSource* source)
{
    (void)source;
    Engine::Debug::Log("Schedule Notifications After Remote Config Update");
    // The empty-object default makes a value that was never delivered look like an empty one, so
    // both stop at the check below.
    const Engine::Json config = notification_config().Value(Engine::Json::object());
    // Only a filled object or array goes on: {}, [], a bare text or a number returns early, and
    // the native scheduler is not called.
    const bool hasMembers = (config.is_object() || config.is_array()) && !config.empty();
    if (!hasMembers) {
        return;
    }
    const std::string text = Engine::DumpJson(config);
    Engine::Debug::Log("Remote Notifications : " + text);
    ScheduleNotification(text);
}

std::string NotificationManager::NotificationWrapper::ToJson() const
{
    return Engine::JsonField::Write(*this).dump(4);
}

void NotificationManager::ScheduleDefaultNotifications(const std::vector<NotificationConfig>& notificationConfig)
{
    const std::string json = NotificationWrapper(notificationConfig).ToJson();
    Engine::Debug::Log("Default Notifications : " + json);
    Natives::Android::AndroidBridge::scheduleNotification(json);
}

void NotificationManager::ScheduleNotification(const std::string& configJson)
{
    Natives::Android::AndroidBridge::scheduleNotification(configJson);
}

} // namespace QVR::Core::Utils
