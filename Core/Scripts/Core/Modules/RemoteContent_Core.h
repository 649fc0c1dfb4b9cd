#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Object.h"

#include <optional>
#include <string>

namespace QVR::Core::Modules {

// Base of the remote-content module: what the rest of the framework may ask without knowing the
// concrete module. The module publishes itself when its asset is enabled.
class RemoteContent_Core : public Module {
public:
    // Identifier of the remote content build; at least 8 characters.
    std::string BuildVersion;

    static RemoteContent_Core* Instance();

    // The first 8 characters of the module's BuildVersion; none without a module.
    static std::optional<std::string> GetBuildVersion();

protected:
    void OnLoad() override;

private:
    static Engine::Ref<RemoteContent_Core> instance_;
};

} // namespace QVR::Core::Modules
