/*
 * Fills and reads the shared state behind detail::Assets(): groups, keyed entries, scripted
 * failures and speeds, and counters. Registration and most setters call detail::EnsureRunner
 * before they write, while queries read the state directly. Byte and frame numbers are clamped on
 * the way in, and queries for an unknown name answer a neutral value such as 0, false or nullopt
 * instead of throwing.
 */
#include "Platform/Engine/Addressables/AssetCatalog.h"

#include "Platform/Engine/Addressables/AddressablesState.h"

#include <algorithm>

namespace Engine::AddressableAssets {

using detail::Assets;

namespace {

void Register(const std::string& key, detail::Entry entry)
{
    detail::EnsureRunner();
    // Registering a key again replaces its earlier entry, whatever kind that was.
    Assets().entries[key] = std::move(entry);
}

template <typename Map>
int CountOf(const Map& counts, const std::string& key)
{
    // Uses find rather than operator[], so asking about an unseen key gives 0 without adding it to
    // the map.
    const auto found = counts.find(key);
    return found != counts.end() ? found->second : 0;
}

} // namespace

void AssetCatalog::RegisterGroup(const std::string& group, std::int64_t downloadBytes, bool cached)
{
    detail::EnsureRunner();
    const std::int64_t size = std::max<std::int64_t>(0, downloadBytes);
    detail::Group entry;
    entry.size = size;
    entry.downloaded = cached ? size : 0;
    entry.cached = cached;
    // Replaces the whole record, so a group registered again also loses its loaded flag and its
    // bundle list. With 500 bytes it starts at 500 downloaded when cached and at 0 when not.
    Assets().groups[group] = std::move(entry);
}

void AssetCatalog::RegisterTemplate(const std::string& key, const std::string& templateName, const std::string& group)
{
    Register(key, detail::Entry{EntryKind::Template, templateName, Material(), group});
}

void AssetCatalog::RegisterMaterial(const std::string& key, const Material& material, const std::string& group)
{
    Register(key, detail::Entry{EntryKind::Material, std::string(), material, group});
}

void AssetCatalog::RegisterScene(const std::string& key, const std::string& sceneName, const std::string& group)
{
    Register(key, detail::Entry{EntryKind::Scene, sceneName, Material(), group});
}

bool AssetCatalog::HasKey(const std::string& key) { return Assets().entries.count(key) != 0 || Assets().groups.count(key) != 0; }

std::optional<AssetCatalog::EntryKind> AssetCatalog::KindOf(const std::string& key)
{
    // Only entries have a kind: for a name that is just a group, HasKey is true but this answers
    // nullopt.
    const auto found = Assets().entries.find(key);
    if (found == Assets().entries.end()) {
        return std::nullopt;
    }
    return found->second.kind;
}

std::vector<std::string> AssetCatalog::GroupsOf(const std::string& key) { return detail::GroupsOfKey(key); }

bool AssetCatalog::IsCached(const std::string& group)
{
    const auto found = Assets().groups.find(group);
    return found != Assets().groups.end() && found->second.cached;
}

void AssetCatalog::SetCached(const std::string& group, bool cached)
{
    const auto found = Assets().groups.find(group);
    if (found == Assets().groups.end()) {
        return;
    }
    // Both fields change together so that progress and cache state agree. For a group with
    // catalogue bundles, the next RefreshGroup works both out again from the files on disk.
    found->second.cached = cached;
    found->second.downloaded = cached ? found->second.size : 0;
}

std::int64_t AssetCatalog::DownloadedBytes(const std::string& group)
{
    const auto found = Assets().groups.find(group);
    return found != Assets().groups.end() ? found->second.downloaded : 0;
}

void AssetCatalog::SetLoadFrames(int frames)
{
    detail::EnsureRunner();
    Assets().loadFrames = std::max(1, frames);
}

void AssetCatalog::SetLoadFrames(const std::string& key, int frames)
{
    detail::EnsureRunner();
    Assets().keyLoadFrames[key] = std::max(1, frames);
}

void AssetCatalog::SetInitializationFrames(int frames)
{
    detail::EnsureRunner();
    Assets().initFrames = std::max(1, frames);
}

void AssetCatalog::SetInitializationFailure(std::optional<std::string> error)
{
    detail::EnsureRunner();
    Assets().initFailure = std::move(error);
}

void AssetCatalog::FailLoads(const std::string& key, std::string error)
{
    detail::EnsureRunner();
    Assets().loadFailures[key] = std::move(error);
}

void AssetCatalog::FailSizeQueries(const std::string& key, std::string error)
{
    detail::EnsureRunner();
    Assets().sizeFailures[key] = std::move(error);
}

void AssetCatalog::FailDownloads(const std::string& keyOrGroup, std::string error, std::int64_t afterBytes)
{
    detail::EnsureRunner();
    // The key is resolved now and the failure is stored under its groups, so it also meets
    // downloads of those groups that start from another key.
    std::vector<std::string> groups = detail::GroupsOfKey(keyOrGroup);
    if (groups.empty()) {
        groups.push_back(keyOrGroup); // a group registered later
    }
    for (const std::string& group : groups) {
        Assets().downloadFailures[group] = detail::DownloadFailure{error, std::max<std::int64_t>(0, afterBytes)};
    }
}

void AssetCatalog::ClearFailures()
{
    // Only failures are cleared; frame counts, download speed and the offline switch keep their
    // values.
    Assets().loadFailures.clear();
    Assets().sizeFailures.clear();
    Assets().downloadFailures.clear();
    Assets().initFailure.reset();
}

void AssetCatalog::SetDownloadSpeed(std::int64_t bytesPerFrame)
{
    detail::EnsureRunner();
    Assets().downloadSpeed = std::max<std::int64_t>(0, bytesPerFrame);
}

void AssetCatalog::SetOfflineDownloadsFail(bool fail)
{
    detail::EnsureRunner();
    Assets().offlineDownloadsFail = fail;
}

void AssetCatalog::SetRemoteCatalog(std::string url)
{
    detail::EnsureRunner();
    // Setting the same address again changes nothing, so a catalogue that is loaded or on its way
    // is not fetched twice.
    if (url == Assets().remoteCatalogUrl) {
        return;
    }
    Assets().remoteCatalogUrl = std::move(url);
    // NotLoaded lets the next StartCatalogLoad fetch from the new address. Dropping the request
    // keeps ContentStore::Step from applying an answer that belongs to the old one. The groups
    // stay as they are until another catalogue is applied.
    Assets().catalog = detail::CatalogState::NotLoaded;
    Assets().catalogError.clear();
    Assets().catalogRequest.reset();
}

const std::string& AssetCatalog::RemoteCatalog() { return Assets().remoteCatalogUrl; }

bool AssetCatalog::IsInitialized() { return Assets().init == detail::InitState::Succeeded; }

int AssetCatalog::LoadCount(const std::string& key) { return CountOf(Assets().loadCounts, key); }

int AssetCatalog::ReleaseCount(const std::string& key) { return CountOf(Assets().releaseCounts, key); }

int AssetCatalog::HeldCount(const std::string& key)
{
    int count = 0;
    for (const auto& weak : Assets().held) {
        const auto op = weak.lock();
        // The list holds weak pointers, so operations that are already gone are skipped along with
        // released ones.
        count += op != nullptr && !op->released && op->key == key ? 1 : 0;
    }
    return count;
}

int AssetCatalog::DownloadCount(const std::string& group) { return CountOf(Assets().downloadCounts, group); }

int AssetCatalog::UnloadAllAssetBundlesCount() { return Assets().unloadAllCount; }

int AssetCatalog::RunningOperationCount()
{
    int count = 0;
    for (const auto& job : Assets().jobs) {
        // A released operation can still have a job in the list; it no longer counts as running.
        count += job.op->released ? 0 : 1;
    }
    return count;
}

} // namespace Engine::AddressableAssets
