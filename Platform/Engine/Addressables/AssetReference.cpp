/*
 * Decides whether a reference still holds its load, and ends that load by releasing the shared
 * operation.
 */
#include "Platform/Engine/Addressables/AssetReference.h"

#include "Platform/Engine/Addressables/AddressablesState.h"
#include "Platform/Engine/Log.h"

namespace Engine::AddressableAssets {

bool AssetReference::IsValid() const
{
    return op_ != nullptr && !op_->released && op_->world == detail::CurrentWorld();
}

bool AssetReference::IsDone() const { return IsValid() && op_->done; }

void AssetReference::ReleaseAsset()
{
    if (!IsValid()) {
        Debug::LogWarning("AssetReference \"" + key_ + "\": ReleaseAsset with nothing loaded");
        // Drops the pointer here too, so an operation already released or left from an earlier
        // world is not kept alive.
        op_.reset();
        return;
    }
    detail::ReleaseNow(op_);
    op_.reset();
}

void AssetReference::WarnAlreadyLoaded(bool sameType) const
{
    // False means the cast in LoadAssetAsync failed, so that caller gets an empty handle.
    if (sameType) {
        Debug::LogWarning("AssetReference \"" + key_ + "\" is already loaded; its OperationHandle holds the load");
    } else {
        Debug::LogError("AssetReference \"" + key_ + "\" is already loaded as another type");
    }
}

} // namespace Engine::AddressableAssets
