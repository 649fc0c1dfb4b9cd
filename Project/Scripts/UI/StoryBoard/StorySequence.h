#pragma once

#include <cstdint>
#include <string>

// The story screen. Only the comic enumeration that levels store is here so far.
class StorySequence {
public:
    enum class Story : std::int32_t {
        Intro = 0,
        PipKidNap = 1,
        PipRelease = 2,
        KokoRelease = 3,
        GrubRelease = 4,
        ZepZapRelease = 5,
        OrielRelease = 6,
        FinalFight = 7,
    };
};

std::string ToString(StorySequence::Story story);
