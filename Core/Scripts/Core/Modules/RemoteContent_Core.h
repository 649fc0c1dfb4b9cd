#pragma once

#include "Core/Scripts/Core/Modules/Module.h"

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

#include <memory>

#include <optional>
#include <string>
#include <vector>

namespace QVR::Core::Utils {
class ContentGroupHandle;
}

namespace QVR::Core::Modules {

// Base of the remote-content module: what the rest of the framework and the game may ask without
// knowing the concrete module. The module publishes itself when its asset is enabled.
class RemoteContent_Core : public Module {
public:
    // The file extension of the app's scene files, as the in-built scene list may hold them.
    static constexpr const char* SceneFileExtension = ".scene";

    // Remote content is on.
    bool enableRemoteContent = true;
    // Identifier of the remote content build; at least 8 characters.
    std::string BuildVersion;
    // Scenes built into the app, by name or by path.
    std::vector<std::string> InBuiltScenes;
    // Progress of DownloadContent in percent (0..100).
    Engine::Event<float> OnDownloadProgress;

    static RemoteContent_Core* Instance();
    // The asset system's initialisation has completed successfully.
    static bool IsInitialized();
    // A module exists and has remote content on.
    static bool IsEnabled();

    // The first 8 characters of the module's BuildVersion; none without a module.
    static std::optional<std::string> GetBuildVersion();
    // An entry of InBuiltScenes is the scene's name, its file name, or a path whose last part is its
    // file name; false without a module.
    static bool IsInBuiltScene(const std::string& scene);
    // The application version cut to "major.minor"; the whole text when it has fewer parts.
    static std::string GameVersion();
    // The registered placeholder of the key, else the module's own handle; none without a module.
    static std::shared_ptr<Utils::ContentGroupHandle> GetGroupHandle(const std::string& key, bool remote);
    // Runs the module's DownloadContent to its end; ends at once without a module.
    static Engine::Routine DownloadContentAsync(std::vector<std::string> keys);

    virtual std::shared_ptr<Utils::ContentGroupHandle> CreateContentGroupHandle(const std::string& key, bool remote);
    // Downloads what the keys depend on, raising OnDownloadProgress while it runs.
    virtual Engine::Routine DownloadContent(std::vector<std::string> keys) = 0;
    static void ResetStatics();

protected:
    void OnLoad() override;

    static void SetIsInitialized(bool initialized);
    // Raises OnDownloadProgress when it has listeners.
    void UpdateDownloadProgress(float progress);

private:
    static Engine::Ref<RemoteContent_Core> instance_;
};

} // namespace QVR::Core::Modules
