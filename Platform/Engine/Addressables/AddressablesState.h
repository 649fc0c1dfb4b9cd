#pragma once

// The addressable-asset system's private state, shared by its own sources only.

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Addressables/AsyncOperationHandle.h"
#include "Platform/Engine/Addressables/ContentStore.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine::AddressableAssets::detail {

struct Group {
    std::int64_t size = 0;
    std::int64_t downloaded = 0;
    bool cached = false;
    // Groups of the remote catalogue: their bundles, whether loads took them in since the last
    // unload, and a group the catalogue does not list.
    bool remote = false;
    std::vector<Bundle> bundles;
    bool loaded = false;
    bool missingFromCatalog = false;
};

struct Entry {
    AssetCatalog::EntryKind kind = AssetCatalog::EntryKind::Template;
    std::string target; // template or scene name
    Material material;
    std::string group;
};

struct DownloadFailure {
    std::string error;
    std::int64_t afterBytes = 0;
};

enum class Phase { WaitInit, Catalog, Transfer, Work, Scene };

// One running operation and what is left of it.
struct Job {
    std::shared_ptr<OperationBase> op;
    std::int64_t startFrame = 0;
    Phase phase = Phase::WaitInit;
    bool autoRelease = false;
    bool downloads = false;   // the groups are fetched before the work (loads of remote content)
    bool transferred = false; // a transfer phase ran, so it fills the first half of the progress
    std::vector<std::string> groups;
    std::vector<std::string> countedGroups;
    int framesTotal = 0;
    int framesLeft = 0;
    // Runs once the system is initialised: checks the key and fills the groups and frames, or answers
    // the failure's text.
    std::function<std::optional<std::string>(Job&)> prepare;
    bool prepared = false;
    // Called when the work frames are over: fills the result, or answers the failure's text.
    std::function<std::optional<std::string>()> deliver;
    // Scene loads.
    std::string sceneName;
    bool activateOnLoad = true;
    std::shared_ptr<AsyncOperation> sceneOperation;
    std::function<void(std::shared_ptr<AsyncOperation>)> onSceneStarted;
    // Size queries fail through their own control.
    bool sizeQuery = false;
    // Remote content: the catalogue fetch this job asked for, and its bundle request in flight.
    bool catalogTried = false;
    std::shared_ptr<HttpRequest> request;
    std::string bundleFile;
    std::string bundleGroup;
};

enum class InitState { NotStarted, Running, Succeeded, Failed };

struct AssetSystem {
    std::map<std::string, Group> groups;
    std::map<std::string, Entry> entries;

    int loadFrames = 2;
    std::map<std::string, int> keyLoadFrames;
    int initFrames = 1;
    std::optional<std::string> initFailure;
    std::map<std::string, std::string> loadFailures;
    std::map<std::string, std::string> sizeFailures;
    std::map<std::string, DownloadFailure> downloadFailures; // by group
    std::int64_t downloadSpeed = 262144;
    bool offlineDownloadsFail = false;

    InitState init = InitState::NotStarted;
    int initFramesLeft = 0;
    std::int64_t initStartFrame = 0;
    std::optional<std::string> initError;

    std::vector<Job> jobs;
    std::vector<std::weak_ptr<OperationBase>> held;
    std::uint64_t nextId = 1;

    std::map<std::string, int> loadCounts;
    std::map<std::string, int> releaseCounts;
    std::map<std::string, int> downloadCounts;
    int unloadAllCount = 0;

    // The remote catalogue (ContentStore); off while the address is empty.
    std::string remoteCatalogUrl;
    CatalogState catalog = CatalogState::NotLoaded;
    std::string catalogError;
    std::shared_ptr<HttpRequest> catalogRequest;
    std::set<std::string> fetching; // bundle files a job is downloading
};

AssetSystem& Assets();
// Registers the runner with the world on first use.
void EnsureRunner();
// Starts an initialisation unless one runs or one has succeeded.
void StartInitialization();
// Queues a job for the frames after this one.
void Enqueue(Job job);
void ReleaseNow(const std::shared_ptr<OperationBase>& op);
void Finish(Job& job, std::optional<std::string> error);
bool IsHeldKind(OperationKind kind);
// The remote groups of a key (see AssetCatalog::GroupsOf).
std::vector<std::string> GroupsOfKey(const std::string& key);
std::int64_t RemainingBytes(const std::vector<std::string>& groups);

} // namespace Engine::AddressableAssets::detail
