// The engine's JSON reader, which every document from outside goes through.
#include "Fuzz/FuzzTarget.h"

#include "Platform/Engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::Json value = Engine::ParseJson(Fuzz::Text(data, size));
    if (!value.is_discarded()) {
        // What the game does with a parsed value: walk it, copy it, write it back.
        const Engine::Json copy = value;
        (void)Engine::DumpJson(copy);
    }
    return 0;
}
