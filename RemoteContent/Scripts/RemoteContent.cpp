/*
 * Starts the asset system and then the size queries of the handles queued before Init. Whether the
 * start succeeded arrives later through a callback, and ContentGroupHandle::Get reads that flag to
 * choose between querying at once and queueing.
 */
#include "RemoteContent/Scripts/RemoteContent.h"

#include "RemoteContent/Scripts/ContentGroupHandle.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Addressables/Addressables.h"
#include "Platform/Engine/World.h"

namespace QVR::RemoteContent {

const bool RemoteContent::resetHookAdded_ = [] {
    Engine::World::AddResetHook([] { GroupHandlesToInitialize.clear(); });
    return true;
}();

RemoteContent* RemoteContent::instance() { return dynamic_cast<RemoteContent*>(Instance()); }

void RemoteContent::Init(QVRManager& manager)
{
    RemoteContent_Core::Init(manager);
    using Engine::AddressableAssets::AsyncOperationHandle;
    using Engine::AddressableAssets::AsyncOperationStatus;
    // A failed start leaves the flag false, so Get goes on queueing new handles.
    Engine::AddressableAssets::Addressables::InitializeAsync().WhenDone([](AsyncOperationHandle<> initialization) {
        SetIsInitialized(initialization.Status() == AsyncOperationStatus::Succeeded);
    });
    // The asset system runs these queries once its own initialisation is over.
    const auto queued = std::move(GroupHandlesToInitialize);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    GroupHandlesToInitialize.clear();
    for (const auto& handle : queued) {
        manager.StartCoroutine(handle->InitializeAsync());
    }
}

} // namespace QVR::RemoteContent
