#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// The plays of every audio source in this world, in order: all of them up to 2 x `Kept`, then the
// latest `Kept` to 2 x `Kept`, so a session of any length keeps the log small. World::Reset empties it.
class AudioPlayLog {
public:
    static constexpr std::size_t Kept = 4096;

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
