#pragma once

#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace QVR::RemoteContent {

class RemoteContent;

// One downloadable asset group, by its asset-system key, shared by everyone who asks for the key.
// It learns the group's download size first (Initialized, or Downloaded when nothing is left to
// fetch), then downloads it on request while the device has a network. Its routines run on the
// framework host, which outlives every scene.
class ContentGroupHandle : public std::enable_shared_from_this<ContentGroupHandle> {
public:
    enum class State : std::int32_t {
        Empty = 0,
        Initialized = 1,
        Downloading = 2,
        Downloaded = 3,
    };

    // The handle of the key, made (and registered) on first request.
    static std::shared_ptr<ContentGroupHandle> Get(const std::string& key);

    const std::string& Key() const { return _key; }
    State state() const { return _state; }
    // 0..1, as last polled from the running download.
    float downloadProgress() const { return _downloadProgress; }
    // A download routine of this handle is running (it may still be asking for the size or waiting
    // for a network, before the state reads Downloading).
    bool IsDownloadRunning() const { return _downloadRunning; }

    // Starts the download routine on the host, unless the group is downloading or downloaded or a
    // download routine already runs: repeated requests never start a second download.
    void Download();
    // The download: the size query first when the state is Empty, then a wait for a network, then
    // the group's dependencies. A failure returns to Initialized and frees the group's cached
    // content and the group's loaded bundles.
    Engine::Routine DownloadAsync();

    explicit ContentGroupHandle(std::string key);
    static void ResetStatics();

private:
    friend class RemoteContent;

    // The download size: Downloaded at 0 bytes or less, else Initialized; a failure changes nothing,
    // and neither does an answer that arrives while the group downloads or is downloaded.
    Engine::Routine InitializeAsync();
    static Engine::Routine InitializeRoutine(std::shared_ptr<ContentGroupHandle> self);
    static Engine::Routine DownloadRoutine(std::shared_ptr<ContentGroupHandle> self);
    static std::map<std::string, std::shared_ptr<ContentGroupHandle>>& Handles();

    std::string _key;
    State _state = State::Empty;
    float _downloadProgress = 0.0f;
    bool _downloadRunning = false;
};

std::string ToString(ContentGroupHandle::State state);

} // namespace QVR::RemoteContent
