/*
 * Holds the framework's settings and starts the backend services that depend on them. OnLoad
 * publishes the asset as the shared instance, which the static readers use, and sets the frame
 * rate. Init later starts the pre-configuration request and then the notifications, while the
 * remaining methods derive store and page values on demand.
 */
#include "Core/Scripts/CoreConfig.h"

#include "Core/Scripts/Core/Utils/NexoUtils.h"
#include "Core/Scripts/Core/Utils/NotificationManager.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <exception>

namespace QVR {

Engine::Ref<CoreConfig> CoreConfig::instance_;

CoreConfig* CoreConfig::Instance() { return instance_.get(); }

void CoreConfig::OnLoad()
{
    instance_.Reset(this);
    Engine::Application::SetTargetFrameRate(targetFrameRate);
}

CoreConfig::Platform CoreConfig::platform() const
{
    // Stores without a case here, such as Samsung, Roku and Other, count as Google_PlayStore.
    // Unity_UDP is never returned.
    switch (QVRManager::GetAppStoreType()) {
    case QVRManager::AppStoreType::Amazon: return Platform::Amazon_AppStore;
    case QVRManager::AppStoreType::Apple: return Platform::Apple_AppStore;
    case QVRManager::AppStoreType::LG: return Platform::LG_WebOS;
    case QVRManager::AppStoreType::Yandex: return Platform::Yandex;
    case QVRManager::AppStoreType::FBInstant: return Platform::FB_Instant;
    default: return Platform::Google_PlayStore;
    }
}

void CoreConfig::Init(QVRManager& manager)
{
    Module::Init(manager);
    // The catch logs and swallows, so the host goes on to its next module. An exception from the
    // first Init also skips the second. Module::Init stands outside the try, so its exceptions
    // reach the caller.
    try {
        Core::Utils::NexoUtils::Init();
        Core::Utils::NotificationManager::Init();
    } catch (...) {
        Engine::Debug::LogError(Engine::ExceptionText(std::current_exception()));
    }
}

bool CoreConfig::DebugSymbols()
{
    // Reads as false until an asset has loaded.
    const CoreConfig* instance = Instance();
    return instance != nullptr && instance->debugSymbols;
}

std::string CoreConfig::GetStoreURL() const
{
    // The identifier "com.example.game" gives an address ending in "?id=com.example.game".
    return std::string(StoreDetailsUrl) + "?id=" + Engine::Application::identifier();
}

std::string CoreConfig::GetDeveloperPageURL() const { return DeveloperPageUrl; }

void CoreConfig::SetCoppa() { COPPA = !COPPA; }

const char* ToString(CoreConfig::Platform value)
{
    switch (value) {
    case CoreConfig::Platform::Google_PlayStore: return "Google_PlayStore";
    case CoreConfig::Platform::Amazon_AppStore: return "Amazon_AppStore";
    case CoreConfig::Platform::Apple_AppStore: return "Apple_AppStore";
    case CoreConfig::Platform::Unity_UDP: return "Unity_UDP";
    case CoreConfig::Platform::LG_WebOS: return "LG_WebOS";
    case CoreConfig::Platform::Yandex: return "Yandex";
    case CoreConfig::Platform::FB_Instant: return "FB_Instant";
    }
    return "";
}

} // namespace QVR
