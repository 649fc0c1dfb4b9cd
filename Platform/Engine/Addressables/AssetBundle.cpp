/*
 * Marks content groups as not loaded and, on request, releases the operations whose keys belong to
 * them. Both entry points turn their input into a list of group names and pass it to one helper,
 * which works on the shared state behind detail::Assets().
 */
#include "Platform/Engine/Addressables/AssetBundle.h"

#include "Platform/Engine/Addressables/AddressablesState.h"

#include <algorithm>

namespace Engine::AddressableAssets {

namespace {

bool SharesGroup(const std::vector<std::string>& groups, const std::string& key)
{
    const std::vector<std::string> own = detail::GroupsOfKey(key);
    return std::any_of(own.begin(), own.end(), [&groups](const std::string& g) {
        return std::find(groups.begin(), groups.end(), g) != groups.end();
    });
}

int UnloadGroups(const std::vector<std::string>& groups, bool unloadAllObjects)
{
    for (const std::string& name : groups) {
        // at() throws for an unknown name, so the list may hold registered groups only.
        detail::Assets().groups.at(name).loaded = false;
    }
    if (!unloadAllObjects) {
        return 0;
    }
    int released = 0;
    // The loop walks a copy, so it stays valid even if a release changes the held list.
    const auto held = detail::Assets().held;
    for (const auto& weak : held) {
        const auto op = weak.lock();
        // Scene loads are passed over, so they are neither released here nor counted.
        if (op == nullptr || op->released || op->kind == detail::OperationKind::LoadScene) {
            continue;
        }
        if (SharesGroup(groups, op->key)) {
            detail::ReleaseNow(op);
            ++released;
        }
    }
    return released;
}

} // namespace

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects)
{
    detail::EnsureRunner();
    detail::Assets().unloadAllCount += 1;
    std::vector<std::string> all;
    for (const auto& [name, group] : detail::Assets().groups) {
        all.push_back(name);
    }
    UnloadGroups(all, unloadAllObjects);
}

int AssetBundle::Unload(const std::string& key, bool unloadAllObjects)
{
    detail::EnsureRunner();
    return UnloadGroups(detail::GroupsOfKey(key), unloadAllObjects);
}

} // namespace Engine::AddressableAssets
