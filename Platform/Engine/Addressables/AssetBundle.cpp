/*
 * Counts every bundle unload and, when objects go too, releases the live held operations whose key
 * belongs to remote groups, scene loads excepted.
 */
#include "Platform/Engine/Addressables/AssetBundle.h"

#include "Platform/Engine/Addressables/AddressablesState.h"

namespace Engine::AddressableAssets {

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects)
{
    detail::EnsureRunner();
    detail::S().unloadAllCount += 1;
    if (!unloadAllObjects) {
        return;
    }
    // Loops over a copy, so the iteration stays valid even if ReleaseNow changes the held list.
    const auto held = detail::S().held;
    for (const auto& weak : held) {
        const auto op = weak.lock();
        if (op == nullptr || op->released || op->kind == detail::OperationKind::LoadScene) {
            continue;
        }
        if (!detail::GroupsOfKey(op->key).empty()) {
            detail::ReleaseNow(op);
        }
    }
}

} // namespace Engine::AddressableAssets
