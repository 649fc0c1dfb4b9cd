#pragma once

#include "Platform/Engine/Addressables/AssetReference.h"
#include "Platform/Engine/DataAsset.h"
#include "Platform/Engine/Resources.h"

#include <string>

// One catalogue entry of the asset manager: a character or costume, its gameplay template and its
// showcase model for the menus, each given directly or as an addressable reference.
class AssetData : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    // The key, e.g. "Toran".
    std::string assetName;
    Engine::Prefab assetPrefab;
    Engine::AddressableAssets::AssetReference assetReferencePrefab;
    Engine::Prefab assetShowcasePrefab;
    Engine::AddressableAssets::AssetReference assetReferenceShowcasePrefab;
};
