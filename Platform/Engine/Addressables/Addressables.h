#pragma once

#include "Platform/Engine/Addressables/AsyncOperationHandle.h"
#include "Platform/Engine/Addressables/SceneInstance.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {
class Transform;
}

namespace Engine::AddressableAssets {

// How the keys of a multi-key operation combine their groups.
enum class MergeMode { None, UseFirst, Union, Intersection };

// The addressable-asset system: assets by key from the catalogue (AssetCatalog), loaded over frames in
// the world's tween slot, with remote content downloaded first. Timing, shared by every operation:
//  - an operation started in frame N takes its first step in frame N + 1, wherever in frame N it began;
//  - the system initialises itself before the first operation needs it (one frame by default) and
//    operations wait for that without spending their own frames;
//  - a download moves `AssetCatalog::SetDownloadSpeed` bytes per step, one step per frame; an asset load
//    then takes its load frames (2 by default), so a cached or built-in asset started in frame N is done
//    in frame N + 2 and a routine polling once per frame sees it in frame N + 3;
//  - an operation that has nothing left to do when it starts (a download of cached content, a cache
//    clear) is done inside the starting call.
// Each load makes its own operation; release every handle once (Release, ReleaseInstance or through
// its AssetReference). Releasing a running operation cancels it: it never completes.
class Addressables {
public:
    // The handle releases itself by default; it reads Succeeded or Failed once done.
    static AsyncOperationHandle<> InitializeAsync(bool autoReleaseHandle = true);

    // T is Engine::Prefab (an object template) or Engine::Material.
    template <typename T>
    static AsyncOperationHandle<T> LoadAssetAsync(const std::string& key)
    {
        static_assert(std::is_same_v<T, Prefab> || std::is_same_v<T, Material>,
                      "addressable assets are object templates (Engine::Prefab) or materials");
        if constexpr (std::is_same_v<T, Prefab>) {
            return LoadTemplateAsync(key);
        } else {
            return LoadMaterialAsync(key);
        }
    }

    // Loads the template and makes a copy under `parent` when the load completes. A parent destroyed
    // meanwhile fails the operation.
    static AsyncOperationHandle<Ref<GameObject>> InstantiateAsync(const std::string& key, Transform* parent = nullptr);
    // Destroys an instance made by InstantiateAsync and releases its operation; false (and nothing
    // done) for any other object.
    static bool ReleaseInstance(GameObject* instance);

    template <typename T>
    static void Release(const AsyncOperationHandle<T>& handle)
    {
        ReleaseOperation(handle.Base());
    }
    // Releases every held asset load of the key (not instances); answers how many.
    static int Release(const std::string& key);

    // Only single loads (replacing every loaded scene) are supported. With activation held the handle
    // is done once the scene waits at 0.9, and its Result's ActivateAsync lets it in. `priority` has no
    // effect: loads run one at a time in order.
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key,
                                                              LoadSceneMode mode = LoadSceneMode::Single,
                                                              bool activateOnLoad = true, int priority = 100);

    // Bytes still to download for the key's groups; 0 for cached or built-in content.
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(const std::string& key);
    static AsyncOperationHandle<> DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle = false);
    static AsyncOperationHandle<> DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode,
                                                            bool autoReleaseHandle = false);
    // Takes the key's groups out of the device cache. Done inside the call; Result (read it with
    // autoReleaseHandle false) is true when there was something to clear.
    static AsyncOperationHandle<bool> ClearDependencyCacheAsync(const std::string& key, bool autoReleaseHandle = true);

private:
    static AsyncOperationHandle<Prefab> LoadTemplateAsync(const std::string& key);
    static AsyncOperationHandle<Material> LoadMaterialAsync(const std::string& key);
    static void ReleaseOperation(const std::shared_ptr<detail::OperationBase>& operation);
};

} // namespace Engine::AddressableAssets
