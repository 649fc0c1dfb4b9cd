#pragma once

#include "Platform/Engine/Addressables/AssetReference.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Resources.h"

namespace Engine::AddressableAssets {

// An asset reference restricted to one kind of asset.
template <typename T>
class AssetReferenceT : public AssetReference {
public:
    using AssetReference::AssetReference;

    AsyncOperationHandle<T> LoadAssetAsync() { return AssetReference::LoadAssetAsync<T>(); }
    AsyncOperationHandle<T> OperationHandle() const { return AssetReference::OperationHandle<T>(); }
    // The loaded asset; empty until the load has succeeded.
    const T& Asset() const { return OperationHandle().Result(); }
};

// An object template (its Result names the Engine::Resources template to instantiate).
using AssetReferenceGameObject = AssetReferenceT<Prefab>;
using AssetReferenceMaterial = AssetReferenceT<Material>;

} // namespace Engine::AddressableAssets
