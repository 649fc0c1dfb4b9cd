#include "Core/Scripts/CoreConfig.h"

#include "Platform/Engine/TextForm.h"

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

namespace {
constexpr auto CoreConfigPlatformNames =
    Engine::NamesOf<CoreConfig::Platform>({{CoreConfig::Platform::Google_PlayStore, "Google_PlayStore"},
                                           {CoreConfig::Platform::Amazon_AppStore, "Amazon_AppStore"},
                                           {CoreConfig::Platform::Apple_AppStore, "Apple_AppStore"},
                                           {CoreConfig::Platform::Unity_UDP, "Unity_UDP"},
                                           {CoreConfig::Platform::LG_WebOS, "LG_WebOS"},
                                           {CoreConfig::Platform::Yandex, "Yandex"},
                                           {CoreConfig::Platform::FB_Instant, "FB_Instant"}});
} // namespace

const char* ToString(CoreConfig::Platform value) { return Engine::TextForm::Enum(CoreConfigPlatformNames, value, ""); }

} // namespace QVR
