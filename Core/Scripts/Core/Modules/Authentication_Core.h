#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of a login-service module. Without a concrete module the static entry points answer "not
// logged in" and no user id.
class Authentication_Core : public Module {
public:
    static Authentication_Core* Instance();

    static bool IsLoggedIn();
    static Engine::Routine Login();
    // Runs the module's logout, then forgets the stored user id (also without a module).
    static Engine::Routine Logout();
    // The stored "user_id" when cached and not empty; else the module's answer, stored and flushed;
    // without a module none.
    static std::optional<std::string> GetUserId(bool cached);

    static constexpr const char* UserIdKey = "user_id";

protected:
    virtual bool isLoggedIn() = 0;
    virtual Engine::Routine login() = 0;
    virtual Engine::Routine logout() = 0;
    virtual std::string getUserId() = 0;
    virtual std::string getUserName() = 0;
    virtual std::string getUserEmail() = 0;

    static void SetInstance(Authentication_Core* instance);

private:
    static Engine::Ref<Authentication_Core> instance_;
};

} // namespace QVR::Core::Modules
