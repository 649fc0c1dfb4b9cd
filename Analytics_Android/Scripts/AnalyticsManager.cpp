/*
 * Starts the native analytics library through its Java class, wraps the instance in an
 * EventsHandler and registers that with the hub. A standard exception on the way is logged and
 * goes no further, so module start-up continues.
 */
#include "Analytics_Android/Scripts/AnalyticsManager.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"

#include "Platform/Android/JavaClass.h"
#include "Platform/Android/JavaObject.h"
#include "Platform/Engine/Log.h"

namespace com::quorvel::analytics::android {

void AnalyticsManager::Init(QVR::QVRManager& manager)
{
    Module::Init(manager);
    try {
        const Engine::Android::JavaClass library(JavaClassName);
        library.CallStatic("init");
        _nativeInstance = library.CallStatic<std::shared_ptr<Engine::Android::JavaObject>>("getInstance");
        if (!_nativeInstance) {
            throw std::runtime_error(std::string(JavaClassName) + ".getInstance() returned null");
        }
        // The member owns the handler, since the hub is given a reference to it; the handler has
        // to outlive its registration.
        _handler = std::make_unique<EventsHandler>(_nativeInstance);
        QVR::Core::Analytics::EventsMuliplexer::RegisterListener(*_handler);
    } catch (const std::exception& failure) {
        Engine::Debug::LogException(failure);
    }
}

void AnalyticsManager::SaveConfig() const
{
    OnSaveConfig.Invoke(Config{{"flurry_api_key", flurryApiKey}, {"appsflyer_dev_key", appsflyerDevKey}});
}

} // namespace com::quorvel::analytics::android
