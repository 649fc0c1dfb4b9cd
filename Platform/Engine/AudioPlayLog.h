#pragma once

#include <string>
#include <vector>

namespace Engine {

// Every play of every audio source in this world, in order; World::Reset empties it.
class AudioPlayLog {
public:
    struct Entry {
        std::string source; // the source's object name
        std::string clip;
        bool oneShot = false;
        float volume = 1.0f; // the source's volume, times the scale of a one-shot
        float pitch = 1.0f;
        bool loop = false;
        bool mute = false;
    };

    static const std::vector<Entry>& Entries();
    // Clip names in play order, for short assertions.
    static std::vector<std::string> Clips();
    static void Clear();

private:
    friend class AudioSource;
    static void Record(Entry entry);
    static std::vector<Entry>& Storage();
};

} // namespace Engine
