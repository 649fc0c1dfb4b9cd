#pragma once

#include <string>

namespace Engine::AddressableAssets {

// The downloaded content groups as loaded bundles.
class AssetBundle {
public:
    // Forgets every loaded bundle. With `unloadAllObjects`, what was loaded from remote groups goes with
    // them: those asset loads are released (their results read empty) and their instances destroyed.
    // The device cache is untouched.
    static void UnloadAllAssetBundles(bool unloadAllObjects);
    // The same for the bundles of the key's groups only; answers how many asset loads went with them.
    static int Unload(const std::string& key, bool unloadAllObjects);
};

} // namespace Engine::AddressableAssets
