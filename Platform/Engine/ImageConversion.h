#pragma once

#include "Platform/Engine/Texture2D.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Reads pictures as the headless engine keeps them: only the size matters, so decoding reads the
// PNG, JPEG or GIF header and no pixels. Encoding writes what pixels a texture holds.
class ImageConversion {
public:
    // Takes the picture's size from the file bytes; false, with the texture unchanged, when the
    // bytes are none of the three formats or are cut short.
    static bool LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& data);

    // The texture's pixels as an RGBA PNG file, top row first; a texture without pixels encodes as
    // clear. Empty for a texture of no size, or when the encoder fails.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // The same as a JPEG file (RGB, alpha dropped) at `quality` 1..100.
    static std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);
};

} // namespace Engine
