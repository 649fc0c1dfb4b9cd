#pragma once

#include <vector>

namespace Content {

// One track layout file as the build embedded it.
struct EmbeddedTrack {
    const char* fileName;
    const char* text;
};

// Every Content/Tracks/*.track, in name order (the source is generated at build time).
const std::vector<EmbeddedTrack>& EmbeddedTracks();

} // namespace Content
