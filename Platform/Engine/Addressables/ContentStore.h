#pragma once

// The remote content store behind the addressable-asset system: the remote catalogue, the bundles of
// its groups fetched over the engine's HTTP client into the device cache, and the check that a cached
// bundle is whole before anything loads from it. Private to the asset system's own sources.

#include "Platform/Engine/HttpRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::AddressableAssets::detail {

struct Job;

// One bundle of a remote group, as the catalogue lists it.
struct Bundle {
    std::string url;
    std::string file; // its name in the cache folder
    std::int64_t size = 0;
};

enum class CatalogState { Off, NotLoaded, Loading, Loaded, Failed };

class ContentStore {
public:
    // The prefix of catalogue ids that stand for the folder the catalogue was fetched from.
    static constexpr const char* LoadPathPrefix = "{RemoteLoadPath}";
    static constexpr const char* CacheFolder = "AssetCache";

    static bool IsOn();
    static CatalogState State();
    static const std::string& Error();

    // Starts fetching the catalogue (or reading the cached one offline) unless it is loading or loaded.
    static void StartCatalogLoad();
    // Called once per frame step: ends the catalogue fetch when its request is done.
    static void Step();

    // A job that needs remote groups waits for the catalogue: true while it must wait; `error` is set
    // when the catalogue cannot be had (after one fresh attempt made for this job).
    static bool WaitForCatalog(Job& job, std::optional<std::string>& error);

    // One frame of a job's transfer: at most one range request per job in flight. True once every
    // bundle of the job's groups is in the cache; `error` is set on a failure (the job ends).
    static bool Transfer(Job& job, std::int64_t budget, std::optional<std::string>& error);
    // Drops the job's request, if any.
    static void Cancel(Job& job);

    // Every bundle of the groups is cached and whole; the failure's text otherwise. Marks the groups
    // loaded on success.
    static std::optional<std::string> LoadBundles(const std::vector<std::string>& groups);
    // Deletes the group's cached bundles (and partial ones); true when there was something.
    static bool ClearGroup(const std::string& group);

    // The file name a catalogue id or address may be stored under, or none when it would leave the
    // cache folder or is not a plain name.
    static std::optional<std::string> SafeFileName(const std::string& url);
    static std::string CachePath(const std::string& file);

    // Bytes of the bundle already on the device (whole or partial).
    static std::int64_t BytesOnDevice(const Bundle& bundle);
};

} // namespace Engine::AddressableAssets::detail
