/*
 * Recognises PNG, JPEG and GIF data by its leading bytes and reads the width and height from the
 * headers; pixel data is not read here. Each reader returns nothing for data that is not its
 * format or is too short, so LoadImage can try them in turn.
 */
#include "Platform/Engine/ImageConversion.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace Engine {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Size = std::pair<int, int>;

// Callers check the bounds first. Bytes 0x01 0x02 give 258; a four-byte value with its top bit set
// turns negative, which LoadImage refuses.
int BigEndian(const Bytes& b, std::size_t at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return value;
}

std::optional<Size> PngSize(const Bytes& b)
{
    static constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < sizeof Signature; ++i) {
        if (b[i] != Signature[i]) {
            return std::nullopt;
        }
    }
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') {
        return std::nullopt;
    }
    return Size{BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

std::optional<Size> GifSize(const Bytes& b)
{
    if (b.size() < 10 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') {
        return std::nullopt;
    }
    // GIF stores the low byte first: 0x40 0x01 is 320.
    return Size{b[6] | (b[7] << 8), b[8] | (b[9] << 8)};
}

std::optional<Size> JpegSize(const Bytes& b)
{
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = b[at + 1];
        const auto length = static_cast<std::size_t>(BigEndian(b, at + 2, 2));
        // Start-of-frame markers carry the size; C4, C8 and CC are other segments in that range.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The height is at offset 5 and the width at 7, two bytes each, so nine bytes must be
            // present.
            if (at + 9 > b.size()) {
                return std::nullopt;
            }
            return Size{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker's. A segment of length 16 at
        // offset 2 leads to the next at 20.
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

bool ImageConversion::LoadImage(Texture2D& texture, const std::vector<std::uint8_t>& data)
{
    std::optional<Size> size = PngSize(data);
    if (!size) {
        size = JpegSize(data);
    }
    if (!size) {
        size = GifSize(data);
    }
    if (!size || size->first <= 0 || size->second <= 0) {
        return false;
    }
    // Reached only with a positive size, so a failed load leaves the caller's texture as it was.
    texture = Texture2D(texture.name(), size->first, size->second);
    return true;
}

} // namespace Engine
