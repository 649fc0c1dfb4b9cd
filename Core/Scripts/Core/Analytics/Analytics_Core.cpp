/*
 * Gives callers static entry points for sending analytics. Five references, one per event group,
 * name the same hub object, so a call through any of them reaches the registered listeners before
 * it returns. The named helpers build a ParameterMap with fixed keys and send it through Custom,
 * keeping no state of their own.
 */
#include "Core/Scripts/Core/Analytics/Analytics_Core.h"

#include "Core/Scripts/Core/Analytics/EventsMuliplexer.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/QVRManager.h"

namespace QVR::Core::Analytics {

// References to static objects: bound before any dynamic initialiser runs, whatever the link order.
ICustomEvents& Analytics_Core::Custom = EventsMuliplexer::Instance;
IAdEvents& Analytics_Core::Ad = EventsMuliplexer::Instance;
IResourceEvents& Analytics_Core::Resource = EventsMuliplexer::Instance;
IProgressionEvents& Analytics_Core::Progression = EventsMuliplexer::Instance;
IErrorEvents& Analytics_Core::Error = EventsMuliplexer::Instance;
Logging::QVLog& Analytics_Core::logger = Logging::QVLog::Analytics;

void Analytics_Core::Init() {}

void Analytics_Core::FirstLaunch()
{
    // DeviceModelName is optional: without a value the key is still sent, with empty text, so the
    // event always carries the same four keys.
    Custom.Log("first_launch", ParameterMap{
                                   {"runtime", QVRManager::Runtime()},
                                   {"app_store", QVRManager::AppStore()},
                                   {"device_form", QVRManager::DeviceForm()},
                                   {"device_model_name", QVRManager::DeviceModelName().value_or("")},
                               });
}

void Analytics_Core::PromoVideoClicked(const std::string& sceneLocation, const std::string& promotedPackage)
{
    Custom.Log("promo_click", ParameterMap{{"location", sceneLocation}, {"package", promotedPackage}});
}

void Analytics_Core::PromoVideoStatus(const std::string& promotedPackage)
{
    Custom.Log("promo_status", ParameterMap{{"package", promotedPackage}});
}

void Analytics_Core::PromoInitializationStatus(const std::string& status)
{
    Custom.Log("promo_init_status", ParameterMap{{"status", status}});
}

void Analytics_Core::NetworkResponseStatus(const std::string& url, const std::string& responseStatus,
                                           const std::string& responseCode)
{
    // Keys in such a literal must stay distinct, since the ParameterMap constructor throws on a
    // repeat, before the event reaches any listener.
    Custom.Log("network_response_status",
               ParameterMap{{"url", url}, {"response_status", responseStatus}, {"response_code", responseCode}});
}

} // namespace QVR::Core::Analytics
