#pragma once

#include "Platform/Engine/Addressables/Addressables.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine::AddressableAssets {

// An editor-set reference to one addressable asset, by its key (a GUID or an address). It keeps the
// operation of its own load, so the loaded asset can be read and released through it. Copies share
// that operation.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& AssetGUID() const { return key_; }
    const std::string& RuntimeKey() const { return key_; }
    // A reference left empty in the editor has no key.
    bool RuntimeKeyIsValid() const { return !key_.empty(); }

    // A load through this reference is held (running or done).
    bool IsValid() const;
    bool IsDone() const;

    // Loads through the reference. While a load is held, asking again logs a warning and gives the
    // held operation instead of a second one.
    template <typename T>
    AsyncOperationHandle<T> LoadAssetAsync()
    {
        if (IsValid()) {
            auto typed = std::dynamic_pointer_cast<detail::Operation<T>>(op_);
            WarnAlreadyLoaded(typed != nullptr);
            return AsyncOperationHandle<T>(std::move(typed));
        }
        AsyncOperationHandle<T> handle = Addressables::LoadAssetAsync<T>(key_);
        op_ = handle.Base();
        return handle;
    }

    template <typename T>
    AsyncOperationHandle<T> OperationHandle() const
    {
        return AsyncOperationHandle<T>(std::dynamic_pointer_cast<detail::Operation<T>>(op_));
    }

    // Releases the held load; a warning when nothing is held.
    void ReleaseAsset();

    // Each instantiation is its own operation; release it with ReleaseInstance.
    AsyncOperationHandle<Ref<GameObject>> InstantiateAsync(Transform* parent = nullptr) const
    {
        return Addressables::InstantiateAsync(key_, parent);
    }
    static bool ReleaseInstance(GameObject* instance) { return Addressables::ReleaseInstance(instance); }

protected:
    void WarnAlreadyLoaded(bool sameType) const;

    std::string key_;
    std::shared_ptr<detail::OperationBase> op_;
};

} // namespace Engine::AddressableAssets
