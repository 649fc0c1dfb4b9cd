#pragma once

#include "Platform/Engine/Material.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::AddressableAssets {

// The addressable-asset catalogue of this world: which key names which asset, and which content
// group (bundle) each asset ships in. A group registered here is remote: it has a download size and is
// either in the device cache or not; its name is a key too, standing for everything in it. Assets
// without a group ship with the app and load without a download.
//
// Content registers the catalogue at boot; tests add the controls below (failures, download speed,
// frame counts) and read the counters. Everything goes back to empty at a world reset.
class AssetCatalog {
public:
    enum class EntryKind { Template, Material, Scene };

    static void RegisterGroup(const std::string& group, std::int64_t downloadBytes, bool cached = false);
    // `templateName` is an Engine::Resources template, `sceneName` an Engine::SceneManager scene.
    static void RegisterTemplate(const std::string& key, const std::string& templateName,
                                 const std::string& group = {});
    static void RegisterMaterial(const std::string& key, const Material& material, const std::string& group = {});
    static void RegisterScene(const std::string& key, const std::string& sceneName, const std::string& group = {});

    static bool HasKey(const std::string& key);
    static std::optional<EntryKind> KindOf(const std::string& key);
    // The remote groups a key depends on (its own group, or the group the key names); empty for
    // assets that ship with the app and for unknown keys.
    static std::vector<std::string> GroupsOf(const std::string& key);

    static bool IsCached(const std::string& group);
    // Puts a group into the cache (fully downloaded) or takes it out (nothing downloaded).
    static void SetCached(const std::string& group, bool cached);
    static std::int64_t DownloadedBytes(const std::string& group);

    // --- Controls for tests and the headless player ---

    // Frames an asset load takes once its content is on the device (default 2, at least 1).
    static void SetLoadFrames(int frames);
    static void SetLoadFrames(const std::string& key, int frames);
    // Frames the system's initialisation takes (default 1, at least 1).
    static void SetInitializationFrames(int frames);
    // Every initialisation fails with this text while it is set.
    static void SetInitializationFailure(std::optional<std::string> error);
    // Loads and instantiations of the key fail after their load frames, scene loads when the engine
    // load would start, while set.
    static void FailLoads(const std::string& key, std::string error);
    // Download-size queries of the key fail (after their frame) while set.
    static void FailSizeQueries(const std::string& key, std::string error);
    // Downloads that reach the group (or the groups of the key) fail once the group holds at least
    // `afterBytes`; 0 fails them at their first frame step.
    static void FailDownloads(const std::string& keyOrGroup, std::string error, std::int64_t afterBytes = 0);
    // Clears every failure above and the initialisation failure.
    static void ClearFailures();
    // Bytes each running download takes per frame (default 262144). 0 stalls every download.
    static void SetDownloadSpeed(std::int64_t bytesPerFrame);
    // While the device reports no network (Engine::Reachability), downloads make no progress; with
    // this set they fail instead, at their next frame step.
    static void SetOfflineDownloadsFail(bool fail);

    // The address of the remote catalogue (a JSON document listing each group's bundles; ids that
    // begin with "{RemoteLoadPath}" are relative to the catalogue's folder). While it is set, the
    // initialisation fetches it (or reads the copy cached from the last fetch when there is no network
    // or the fetch fails), downloads fetch the bundles over the engine's HTTP client into the
    // "AssetCache" folder of the data folder, one range request of the download speed per frame, and
    // loads take the groups' bundles from there. Empty (the default) keeps the scripted downloads above.
    static void SetRemoteCatalog(std::string url);
    static const std::string& RemoteCatalog();

    // --- Counters ---

    static bool IsInitialized();
    // Load, instantiation and scene-load operations started with the key.
    static int LoadCount(const std::string& key);
    // Releases of those operations (by handle, instance, key or a bundle unload).
    static int ReleaseCount(const std::string& key);
    // Successful loads and instantiations of the key that are still held.
    static int HeldCount(const std::string& key);
    // Downloads that moved bytes of the group.
    static int DownloadCount(const std::string& group);
    static int UnloadAllAssetBundlesCount();
    // Operations that are still running.
    static int RunningOperationCount();
};

} // namespace Engine::AddressableAssets
