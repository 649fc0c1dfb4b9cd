#include "Platform/Engine/AudioPlayLog.h"

namespace Engine {

std::vector<AudioPlayLog::Entry>& AudioPlayLog::Storage()
{
    static std::vector<Entry> entries;
    return entries;
}

const std::vector<AudioPlayLog::Entry>& AudioPlayLog::Entries() { return Storage(); }

std::vector<std::string> AudioPlayLog::Clips()
{
    std::vector<std::string> out;
    for (const Entry& e : Storage()) {
        out.push_back(e.clip);
    }
    return out;
}

void AudioPlayLog::Clear() { Storage().clear(); }

void AudioPlayLog::Record(Entry entry)
{
    auto& entries = Storage();
    // A long session plays without end: the oldest half goes once the log is full.
    if (entries.size() >= 2 * Kept) {
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(Kept));
    }
    entries.push_back(std::move(entry));
}

} // namespace Engine
