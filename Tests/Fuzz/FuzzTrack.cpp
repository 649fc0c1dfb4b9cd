// A track file as the track loader reads it.
#include "Fuzz/FuzzTarget.h"

#include "Content/Tracks/TrackLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)Content::TrackLoader::Parse("Fuzz.track", Fuzz::Text(data, size));
    return 0;
}
