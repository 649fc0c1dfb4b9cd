#pragma once

#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"

#include <memory>
#include <string>
#include <vector>

namespace QVR::RemoteContent {

class ContentGroupHandle;

// The remote-content module over the asset system. At start-up it points the asset system at the
// content store's catalogue, initialises it and starts the size queries of the group handles made
// before that.
class RemoteContent : public Core::Modules::RemoteContent_Core {
public:
    // The catalogue's file name in the store's folder of this game version.
    static constexpr const char* CatalogName = "catalog.json";

    // Local folder of the built remote content (publishing tools).
    std::string buildPath;
    // Base address of the remote content store; empty leaves the asset system's own downloads.
    std::string loadPath;

    // Handles made while the asset system was not initialised, in the order they were made.
    static inline std::vector<std::shared_ptr<ContentGroupHandle>> GroupHandlesToInitialize;

    // The module as this kind; null when there is none or it is of another kind.
    static RemoteContent* instance();
    // The module's loadPath and buildPath; empty without a module.
    static std::string LoadPath();
    static std::string BuildPath();
    // "/google/" + GameVersion: the folder of this game version under the store's app folder.
    static std::string GameDataLocation();
    // Where the store keeps this game version's catalogue and bundles.
    static std::string RemoteContentAddress();

    void Init(QVRManager& manager) override;
    // Downloads the union of the keys' groups with progress; a failure is logged as an error.
    Engine::Routine DownloadContent(std::vector<std::string> keys) override;
    static void ResetStatics();

private:
    static Engine::Routine DownloadRoutine(RemoteContent* module, std::vector<std::string> keys);
};

} // namespace QVR::RemoteContent
