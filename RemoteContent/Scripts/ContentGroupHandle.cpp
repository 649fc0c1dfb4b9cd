/*
 * Keeps one shared handle per key in a registry and moves it through its states with two
 * coroutines, a size query and a download. Get registers a new handle and starts its query, or
 * queues it while the asset system is not initialised; Download checks the state and starts the
 * download on the host. Both routines hold a shared pointer to the handle, so it outlives their
 * waits, and both poll once per frame. The state and the running flag together keep a second
 * download from starting.
 */
#include "RemoteContent/Scripts/ContentGroupHandle.h"

#include "RemoteContent/Scripts/RemoteContent.h"

#include "Core/Scripts/Core/Modules/RemoteContent_Core.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Addressables/Addressables.h"
#include "Platform/Engine/Addressables/AssetBundle.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Reachability.h"
#include "Platform/Engine/TextForm.h"

namespace QVR::RemoteContent {

namespace {

using Engine::AddressableAssets::Addressables;
using Engine::AddressableAssets::AsyncOperationStatus;

// Marks a download routine as running for as long as its frame lives, so a routine stopped from
// outside (its host gone) neither blocks later requests nor leaves the group "downloading".
class RunningDownload {
public:
    explicit RunningDownload(std::shared_ptr<ContentGroupHandle> handle, bool& running,
                             ContentGroupHandle::State& state)
        : _handle(std::move(handle)), _running(running), _state(state)
    {
        // Raised at construction, so the flag already covers the size query and the wait for a
        // network, when the state does not yet read Downloading.
        _running = true;
    }
    // A copy would lower the flag on its own destruction while the routine that raised it still
    // runs.
    RunningDownload(const RunningDownload&) = delete;
    RunningDownload& operator=(const RunningDownload&) = delete;
    ~RunningDownload()
    {
        _running = false;
        // After a normal end the state already reads Downloaded or Initialized and is left alone;
        // only a frame that ends in the middle of the download still finds Downloading here.
        if (_state == ContentGroupHandle::State::Downloading) {
            _state = ContentGroupHandle::State::Initialized;
        }
    }

private:
    std::shared_ptr<ContentGroupHandle> _handle; // keeps the referenced fields alive
    bool& _running;
    ContentGroupHandle::State& _state;
};

} // namespace

void ContentGroupHandle::ResetStatics() { Handles().clear(); }

std::map<std::string, std::shared_ptr<ContentGroupHandle>>& ContentGroupHandle::Handles()
{
    static std::map<std::string, std::shared_ptr<ContentGroupHandle>> handles;
    return handles;
}

ContentGroupHandle::ContentGroupHandle(std::string key) : _key(std::move(key)) {}

std::shared_ptr<ContentGroupHandle> ContentGroupHandle::Get(const std::string& key)
{
    auto& handles = Handles();
    if (const auto it = handles.find(key); it != handles.end()) {
        return it->second;
    }
    auto handle = std::make_shared<ContentGroupHandle>(key);
    if (Core::Modules::RemoteContent_Core::IsInitialized()) {
        // The lambda holds the shared pointer, so the handle lives until the main thread has run
        // it. Without a host the handle stays Empty, and a later Download asks for the size
        // instead.
        QVRManager::RunOnMainThread([handle] {
            if (QVRManager* host = QVRManager::Instance()) {
                host->StartCoroutine(handle->InitializeAsync());
            }
        });
    } else {
        RemoteContent::GroupHandlesToInitialize.push_back(handle);
    }
    handles.emplace(key, handle);
    return handle;
}

void ContentGroupHandle::Download()
{
    // The flag is needed beside the state: on an offline device a handle can read Initialized
    // while its routine is still waiting for the network.
    if (_state == State::Downloading || _state == State::Downloaded || _downloadRunning) {
        return;
    }
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        Engine::Debug::LogError("ContentGroupHandle Error (" + _key + ") : no host to download on");
        return;
    }
    host->StartCoroutine(DownloadAsync());
}

// Needs a handle that a shared_ptr owns, as Get makes them; shared_from_this throws otherwise.
Engine::Routine ContentGroupHandle::DownloadAsync() { return DownloadRoutine(shared_from_this()); }

Engine::Routine ContentGroupHandle::InitializeAsync() { return InitializeRoutine(shared_from_this()); }

Engine::Routine ContentGroupHandle::InitializeRoutine(std::shared_ptr<ContentGroupHandle> self)
{
    auto query = Addressables::GetDownloadSizeAsync(self->_key);
    // Polled here rather than through a waiting condition that holds a copy of the handle: the
    // compiler frees the handle twice when such a copy lives inside an awaited expression.
    while (!query.IsDone()) {
        co_await Engine::NextFrame{};
    }
    // Status, size and error are copied out first, because the operation is not to be read after
    // its Release.
    const bool succeeded = query.Status() == AsyncOperationStatus::Succeeded;
    const std::int64_t size = query.Result();
    const std::string error = query.OperationException().value_or("");
    Addressables::Release(query);
    if (!succeeded) {
        Engine::Debug::Log("ContentGroupHandle Error (" + self->_key + ") : " + error);
        co_return;
    }
    Engine::Debug::Log("ContentGroupHandle Download size (" + self->_key + ") : " + Engine::TextForm::Int(size));
    // A late answer never takes a group back from downloading or downloaded, which would let a second
    // download start beside the first.
    if (self->_state == State::Downloading || self->_state == State::Downloaded) {
        co_return;
    }
    if (size <= 0) {
        self->_state = State::Downloaded;
        self->_downloadProgress = 1.0f;
    } else {
        self->_state = State::Initialized;
        self->_downloadProgress = 0.0f;
    }
}

Engine::Routine ContentGroupHandle::DownloadRoutine(std::shared_ptr<ContentGroupHandle> self)
{
    // It has to be a named local: a temporary would be destroyed at the end of this statement and
    // lower the flag at once.
    const RunningDownload running(self, self->_downloadRunning, self->_state);
    if (self->_state == State::Empty) {
        // A failed query leaves the state Empty, and the download goes on regardless.
        co_await InitializeRoutine(self);
    }
    while (Engine::Reachability::IsOffline()) {
        co_await Engine::NextFrame{};
    }

    self->_state = State::Downloading;
    auto download = Addressables::DownloadDependenciesAsync(self->_key, false);
    while (!download.IsDone()) {
        self->_downloadProgress = download.GetDownloadStatus().Percent();
        co_await Engine::NextFrame{};
    }
    const bool succeeded = download.Status() == AsyncOperationStatus::Succeeded;
    const std::string error = download.OperationException().value_or("");
    // Set before the guard is destroyed; a state still at Downloading would be turned back to
    // Initialized even after a success.
    self->_state = succeeded ? State::Downloaded : State::Initialized;
    Addressables::Release(download);
    if (succeeded) {
        co_return;
    }
    Engine::Debug::Log("ASSET IS RELEASED DUE TO NETWORK FAILURE");
    Engine::Debug::Log("ContentGroupHandle Error (" + self->_key + ") : " + error);
    // Reached only after a failure. The state already reads Initialized, so once this routine ends
    // Download can start a new attempt.
    Addressables::Release(self->_key);
    Addressables::ClearDependencyCacheAsync(self->_key);
    // Only this group's bundles: content of other groups may be in use.
    const int unloaded = Engine::AddressableAssets::AssetBundle::Unload(self->_key, true);
    Engine::Debug::Log("ContentGroupHandle (" + self->_key + ") : unloaded the group's bundles and " +
                       Engine::TextForm::Int(unloaded) + " assets loaded from them");
}

namespace {
// ToString reads this table, so a state added to the enum needs its name here as well.
constexpr auto ContentGroupHandleStateNames =
    Engine::NamesOf<ContentGroupHandle::State>({{ContentGroupHandle::State::Empty, "Empty"},
                                                {ContentGroupHandle::State::Initialized, "Initialized"},
                                                {ContentGroupHandle::State::Downloading, "Downloading"},
                                                {ContentGroupHandle::State::Downloaded, "Downloaded"}});
} // namespace

std::string ToString(ContentGroupHandle::State state)
{
    return Engine::TextForm::Enum(ContentGroupHandleStateNames, state);
}

} // namespace QVR::RemoteContent
