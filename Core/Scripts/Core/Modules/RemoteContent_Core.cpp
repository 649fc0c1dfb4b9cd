#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"

#include "Core/Scripts/Core/Utils/ContentGroupHandle.h"

#include "Platform/Engine/Application.h"

namespace QVR::Core::Modules {

namespace {

bool isInitialized = false;

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size check must come first: for a shorter text the unsigned subtraction would wrap and
    // compare would throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

Engine::Ref<RemoteContent_Core> RemoteContent_Core::instance_;

void RemoteContent_Core::ResetStatics() { isInitialized = false; }

RemoteContent_Core* RemoteContent_Core::Instance() { return instance_.get(); }

bool RemoteContent_Core::IsInitialized() { return isInitialized; }

void RemoteContent_Core::SetIsInitialized(bool initialized) { isInitialized = initialized; }

bool RemoteContent_Core::IsEnabled()
{
    const RemoteContent_Core* instance = Instance();
    // Reads enableRemoteContent; the isEnabled flag inherited from Module plays no part.
    return instance != nullptr && instance->enableRemoteContent;
}

std::optional<std::string> RemoteContent_Core::GetBuildVersion()
{
    const RemoteContent_Core* instance = Instance();
    if (instance == nullptr) {
        return std::nullopt;
    }
    return instance->BuildVersion.substr(0, 8);
}

bool RemoteContent_Core::IsInBuiltScene(const std::string& scene)
{
    const RemoteContent_Core* instance = Instance();
    if (instance == nullptr) {
        return false;
    }
    // For "Home", the entries "Home", "Home.scene" and "Scenes/Home.scene" match, while
    // "Scenes/Home" does not, since a path needs the extension.
    const std::string fileName = scene + SceneFileExtension;
    for (const std::string& entry : instance->InBuiltScenes) {
        // A path counts only when the file name is its last part: "MyHome.scene" is not "Home".
        if (entry == scene || entry == fileName || EndsWith(entry, "/" + fileName)) {
            return true;
        }
    }
    return false;
}

std::string RemoteContent_Core::GameVersion()
{
    const std::string version = Engine::Application::version();
    const auto first = version.find('.');
    if (first == std::string::npos) {
        return version;
    }
    return version.substr(0, version.find('.', first + 1));
}

std::shared_ptr<Utils::ContentGroupHandle> RemoteContent_Core::GetGroupHandle(const std::string& key, bool remote)
{
    if (auto placeholder = Utils::ContentGroupHandle::Find(key)) {
        return placeholder;
    }
    RemoteContent_Core* instance = Instance();
    return instance != nullptr ? instance->CreateContentGroupHandle(key, remote) : nullptr;
}

Engine::Routine RemoteContent_Core::DownloadContentAsync(std::vector<std::string> keys)
{
    RemoteContent_Core* instance = Instance();
    if (instance == nullptr) {
        co_return;
    }
    co_await instance->DownloadContent(std::move(keys));
}

std::shared_ptr<Utils::ContentGroupHandle> RemoteContent_Core::CreateContentGroupHandle(const std::string& key,
                                                                                        bool remote)
{
    (void)remote;
    return Utils::ContentGroupHandle::Make(key);
}

void RemoteContent_Core::UpdateDownloadProgress(float progress)
{
    if (!OnDownloadProgress.Empty()) {
        OnDownloadProgress.Invoke(progress);
    }
}

void RemoteContent_Core::OnLoad() { instance_.Reset(this); }

} // namespace QVR::Core::Modules
