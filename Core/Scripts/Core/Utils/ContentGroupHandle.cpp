#include "Core/Scripts/Core/Utils/ContentGroupHandle.h"

namespace QVR::Core::Utils {

void ContentGroupHandle::ResetStatics() { Handles().clear(); }

std::map<std::string, std::shared_ptr<ContentGroupHandle>>& ContentGroupHandle::Handles()
{
    static std::map<std::string, std::shared_ptr<ContentGroupHandle>> handles;
    return handles;
}

ContentGroupHandle::ContentGroupHandle(std::string key) : _key(std::move(key)) {}

std::shared_ptr<ContentGroupHandle> ContentGroupHandle::Make(std::string key)
{
    auto handle = std::shared_ptr<ContentGroupHandle>(new ContentGroupHandle(key));
    Handles()[key] = handle;
    return handle;
}

std::shared_ptr<ContentGroupHandle> ContentGroupHandle::Find(const std::string& key)
{
    const auto found = Handles().find(key);
    return found != Handles().end() ? found->second : nullptr;
}

Engine::Routine ContentGroupHandle::DownloadAsync() { co_return; }

void ContentGroupHandle::Download() {}

} // namespace QVR::Core::Utils
