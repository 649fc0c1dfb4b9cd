#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"

namespace QVR::Core::Modules {

Engine::Ref<RemoteContent_Core> RemoteContent_Core::instance_;

RemoteContent_Core* RemoteContent_Core::Instance() { return instance_.get(); }

std::optional<std::string> RemoteContent_Core::GetBuildVersion()
{
    const RemoteContent_Core* instance = Instance();
    if (instance == nullptr) {
        return std::nullopt;
    }
    return instance->BuildVersion.substr(0, 8);
}

void RemoteContent_Core::OnLoad() { instance_.Reset(this); }

} // namespace QVR::Core::Modules
