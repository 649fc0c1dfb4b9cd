/*
 * Sets up the asset system for remote content and downloads groups by key. Init hands over the
 * catalogue address, starts the initialisation and then starts the size queries of the handles
 * queued until then. The static path functions read the current module and fall back to empty
 * strings without one. DownloadContent first waits for the initialisation if needed, then polls
 * the download once per frame.
 */
#include "RemoteContent/Scripts/RemoteContent.h"

#include "RemoteContent/Scripts/ContentGroupHandle.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Addressables/Addressables.h"
#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

namespace QVR::RemoteContent {

namespace {

using Engine::AddressableAssets::Addressables;
using Engine::AddressableAssets::AsyncOperationHandle;
using Engine::AddressableAssets::AsyncOperationStatus;

std::string Joined(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys) {
        // The separator depends on the text so far: keys "a" and "b" give "a, b", and no keys give
        // an empty text.
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

} // namespace

void RemoteContent::ResetStatics() { GroupHandlesToInitialize.clear(); }

RemoteContent* RemoteContent::instance() { return dynamic_cast<RemoteContent*>(Instance()); }

std::string RemoteContent::LoadPath()
{
    const RemoteContent* module = instance();
    return module != nullptr ? module->loadPath : std::string();
}

std::string RemoteContent::BuildPath()
{
    const RemoteContent* module = instance();
    return module != nullptr ? module->buildPath : std::string();
}

std::string RemoteContent::GameDataLocation() { return "/google/" + GameVersion(); }

std::string RemoteContent::RemoteContentAddress()
{
    return LoadPath() + "/" + Engine::Application::identifier() + GameDataLocation();
}

void RemoteContent::Init(QVRManager& manager)
{
    RemoteContent_Core::Init(manager);
    if (!loadPath.empty()) {
        // Done before InitializeAsync below, so that the initialisation starts with this catalogue
        // address already set.
        Engine::AddressableAssets::AssetCatalog::SetRemoteCatalog(RemoteContentAddress() + "/" + CatalogName);
    }
    Addressables::InitializeAsync().WhenDone([](AsyncOperationHandle<> initialization) {
        // A failed initialisation leaves the flag false, so DownloadRoutine will wait for an
        // initialisation of its own.
        SetIsInitialized(initialization.Status() == AsyncOperationStatus::Succeeded);
    });
    // The asset system runs these queries once its own initialisation is over.
    const auto queued = std::move(GroupHandlesToInitialize);
    // A moved-from vector holds unspecified contents, so it is emptied explicitly.
    GroupHandlesToInitialize.clear();
    for (const auto& handle : queued) {
        manager.StartCoroutine(handle->InitializeAsync());
    }
}

Engine::Routine RemoteContent::DownloadContent(std::vector<std::string> keys)
{
    return DownloadRoutine(this, std::move(keys));
}

Engine::Routine RemoteContent::DownloadRoutine(RemoteContent* module, std::vector<std::string> keys)
{
    // The routine can outlast the module, so the module is reached through this reference and
    // tested before each use. The keys live in the routine's own frame.
    const Engine::Ref<RemoteContent> self(module);
    if (!IsInitialized()) {
        auto initialization = Addressables::InitializeAsync();
        // Only the end is awaited; if the initialisation failed, the download below is still
        // started and its own status decides.
        while (!initialization.IsDone()) {
            co_await Engine::NextFrame{};
        }
    }
    auto download = Addressables::DownloadDependenciesAsync(keys, Engine::AddressableAssets::MergeMode::Union, false);
    while (!download.IsDone()) {
        if (self) {
            // The fraction is turned into a percentage here: 0.25 is reported as 25.
            self->UpdateDownloadProgress(download.GetDownloadStatus().Percent() * 100.0f);
        }
        co_await Engine::NextFrame{};
    }
    const bool succeeded = download.Status() == AsyncOperationStatus::Succeeded;
    const std::string error = download.OperationException().value_or("");
    Addressables::Release(download);
    if (!succeeded) {
        Engine::Debug::LogError("RemoteContent : download of " + Joined(keys) + " failed: " + error);
    }
}

} // namespace QVR::RemoteContent
