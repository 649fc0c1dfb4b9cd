#include "Core/Scripts/Core/Modules/Authentication_Core.h"

#include "Platform/Engine/PlayerPrefs.h"

namespace QVR::Core::Modules {

Engine::Ref<Authentication_Core> Authentication_Core::instance_;

Authentication_Core* Authentication_Core::Instance() { return instance_.get(); }

void Authentication_Core::SetInstance(Authentication_Core* instance) { instance_.Reset(instance); }

bool Authentication_Core::IsLoggedIn()
{
    auto* module = Instance();
    return module != nullptr && module->isLoggedIn();
}

Engine::Routine Authentication_Core::Login()
{
    if (auto* module = Instance()) {
        co_await module->login();
    }
}

Engine::Routine Authentication_Core::Logout()
{
    if (auto* module = Instance()) {
        co_await module->logout();
    }
    Engine::PlayerPrefs::DeleteKey(UserIdKey);
}

std::optional<std::string> Authentication_Core::GetUserId(bool cached)
{
    if (cached && Engine::PlayerPrefs::HasKey(UserIdKey)) {
        std::string stored = Engine::PlayerPrefs::GetString(UserIdKey);
        // An empty stored id counts as missing, so after the module has answered with an empty id
        // the next cached call asks it again.
        if (!stored.empty()) {
            return stored;
        }
    }
    auto* module = Instance();
    if (module == nullptr) {
        return std::nullopt;
    }
    std::string userId = module->getUserId();
    // Stored even when `cached` is false, so a forced lookup also refreshes what later cached
    // calls return.
    Engine::PlayerPrefs::SetString(UserIdKey, userId);
    Engine::PlayerPrefs::Save();
    return userId;
}

} // namespace QVR::Core::Modules
