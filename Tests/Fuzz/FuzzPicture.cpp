// A picture body from an HTTP response or a cached file, as the texture requests decode it.
#include "Fuzz/FuzzTarget.h"

#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Texture2D.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Texture2D texture("", 4, 4);
    (void)Engine::ImageConversion::LoadImage(texture, std::vector<std::uint8_t>(data, data + size));
    return 0;
}
