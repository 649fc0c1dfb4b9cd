// A player script file.
#include "Fuzz/FuzzTarget.h"

#include "App/Script.h"

// The text goes to Parse from memory, under the made-up name fuzz.steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)App::Script::Parse("fuzz.steps", Fuzz::Text(data, size));
    return 0;
}
