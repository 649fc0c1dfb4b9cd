#pragma once

#include "Platform/Engine/Routine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace QVR::Core::Modules {
class RemoteContent_Core;
}

namespace QVR::Core::Utils {

// The framework's placeholder for a content group when no remote-content module makes real ones: it
// registers itself under its key and never downloads anything, so it stays Empty with progress 0.
class ContentGroupHandle {
public:
    enum class State : std::int32_t {
        Empty = 0,
        Initialized = 1,
        Downloading = 2,
        Downloaded = 3,
    };

    virtual ~ContentGroupHandle() = default;

    const std::string& Key() const { return _key; }
    State state() const { return _state; }
    float downloadProgress() const { return _downloadProgress; }

    // A routine that ends at once.
    virtual Engine::Routine DownloadAsync();
    // Does nothing.
    virtual void Download();

    // The registered placeholder of the key, or none.
    static std::shared_ptr<ContentGroupHandle> Find(const std::string& key);
    static void ResetStatics();

private:
    friend class Modules::RemoteContent_Core;

    // Made by RemoteContent_Core::CreateContentGroupHandle only; registers itself under the key.
    static std::shared_ptr<ContentGroupHandle> Make(std::string key);
    explicit ContentGroupHandle(std::string key);
    static std::map<std::string, std::shared_ptr<ContentGroupHandle>>& Handles();

    std::string _key;
    State _state = State::Empty;
    float _downloadProgress = 0.0f;
};

} // namespace QVR::Core::Utils
