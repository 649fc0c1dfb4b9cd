#pragma once

#include "Platform/Engine/Texture2D.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Reads pictures as the headless engine keeps them: only the size matters, so decoding reads the
// PNG, JPEG or GIF header and no pixels.
class ImageConversion {
public:
    // Takes the picture's size from the file bytes; false, with the texture unchanged, when the
    // bytes are none of the three formats or are cut short.
    static bool LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& data);
};

} // namespace Engine
