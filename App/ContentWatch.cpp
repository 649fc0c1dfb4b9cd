/*
 * Turns the state and progress of the content handles into account lines by comparing each poll
 * with what the last one stored for the same group key.
 */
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
        // A key met for the first time starts at state 0 and progress 0, so a handle already in
        // that state gives no line.
        const State before = static_cast<State>(seen.state);
        // Made only for a line that is written: most frames write none.
        auto add = [&](const std::string& text) {
            account_.Add("content", text,
                         {{"group", key}, {"state", QVR::RemoteContent::ToString(state)}, {"progress", progress}});
        };
        if (state != before) {
            if (state == State::Downloading) {
                add("downloading " + key);
            } else if (state == State::Downloaded && before == State::Downloading) {
                add(key + " downloaded");
            } else if (state == State::Downloaded) {
                // No poll saw this group downloading, so its files were there already.
                add(key + " is in the cache");
            } else if (state == State::Initialized && before == State::Downloading) {
                add("the download of " + key + " failed");
            }
        } else if (state == State::Downloading && Percent(progress) != Percent(seen.progress)) {
            // Whole percents are compared: 0.421 and 0.424 are both 42 and give one line, 0.426
            // gives the next.
            add(key + " " + std::to_string(Percent(progress)) + "%");
        }
        // Stored even when no line was written.
        seen.state = static_cast<int>(state);
        seen.progress = progress;
    }
}

} // namespace App
