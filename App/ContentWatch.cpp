#include "App/ContentWatch.h"

#include "App/Account.h"

#include "Project/Scripts/Core/AssetManager.h"
#include "RemoteContent/Scripts/ContentGroupHandle.h"

#include "Platform/Engine/TextForm.h"

#include <cmath>

namespace App {

namespace {

using QVR::RemoteContent::ContentGroupHandle;
using State = ContentGroupHandle::State;

int Percent(float fraction) { return static_cast<int>(std::lround(fraction * 100.0f)); }

} // namespace

void ContentWatch::Poll()
{
    for (const auto& handle : AssetManager::ContentHandles()) {
        const std::string& key = handle->Key();
        const State state = handle->state();
        const float progress = handle->downloadProgress();
        Seen& seen = seen_[key];
        const State before = static_cast<State>(seen.state);
        const nlohmann::ordered_json fields = {
            {"group", key}, {"state", QVR::RemoteContent::ToString(state)}, {"progress", progress}};
        if (state != before) {
            if (state == State::Downloading) {
                account_.Add("content", "downloading " + key, fields);
            } else if (state == State::Downloaded && before == State::Downloading) {
                account_.Add("content", key + " downloaded", fields);
            } else if (state == State::Downloaded) {
                account_.Add("content", key + " is in the cache", fields);
            } else if (state == State::Initialized && before == State::Downloading) {
                account_.Add("content", "the download of " + key + " failed", fields);
            }
        } else if (state == State::Downloading && Percent(progress) != Percent(seen.progress)) {
            account_.Add("content", key + " " + std::to_string(Percent(progress)) + "%", fields);
        }
        seen.state = static_cast<int>(state);
        seen.progress = progress;
    }
}

} // namespace App
