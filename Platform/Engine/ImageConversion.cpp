/*
 * Finds a picture's size from its first bytes and writes textures out as PNG or JPEG. LoadImage
 * tries one header reader per format; each returns nothing when the bytes are not its own, so the
 * next can try. Both encoders first flatten the texture into packed 8-bit rows through Rows and
 * then pass those to libpng or the JPEG library. A failure gives false or an empty vector, not an
 * exception from the codec.
 */
#include "Platform/Engine/ImageConversion.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Size = std::pair<int, int>;

// Does no bounds check: the caller must know that `count` bytes exist from `at`. Bytes 0x01 0x40
// give 1 * 256 + 64 = 320.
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
    // 8 signature bytes, 4 of chunk length, 4 of chunk type, then width and height at 4 each make
    // 24.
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
    // GIF stores the low byte first, after six bytes of signature and version: 0x40 0x01 is 320.
    return Size{b[6] | (b[7] << 8), b[8] | (b[9] << 8)};
}

std::optional<Size> JpegSize(const Bytes& b)
{
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return std::nullopt;
    }
    // Walks the segments that follow the two-byte start marker until one of them holds the size.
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
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) {
            return std::nullopt;
        }
        // The two marker bytes are not in the length: a segment at 2 with length 16 puts the next
        // one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::uint8_t Channel(float value)
{
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The pixels in file order, top row first, `channels` (3 or 4) bytes each.
Bytes Rows(const Texture2D& texture, int channels)
{
    Bytes rows;
    rows.reserve(static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()) *
                 static_cast<std::size_t>(channels));
    // Texture row 0 is the bottom one, while image files start at the top, so y runs downwards.
    for (int y = texture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < texture.width(); ++x) {
            const Color c = texture.GetPixel(x, y);
            rows.push_back(Channel(c.r));
            rows.push_back(Channel(c.g));
            rows.push_back(Channel(c.b));
            if (channels == 4) {
                rows.push_back(Channel(c.a));
            }
        }
    }
    return rows;
}

// The JPEG library reports a fatal error through this jump instead of ending the process.
struct JpegError {
    // Must stay the first member: JpegFail turns the library's pointer to it back into a
    // JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegFail(j_common_ptr info)
{
    // The library requires that its error handler does not return, so control goes back to the
    // setjmp in EncodeToJPG.
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

} // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture)
{
    if (texture.width() <= 0 || texture.height() <= 0) {
        return {};
    }
    const Bytes rows = Rows(texture, 4);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, this call only works out the size needed. The row stride of 0 means that
    // rows are packed without padding, as Rows makes them.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, rows.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    // The second call stores the number of bytes really written, so the vector is cut to that.
    file.resize(size);
    return file;
}

std::vector<std::uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality)
{
    if (texture.width() <= 0 || texture.height() <= 0) {
        return {};
    }
    const Bytes rows = Rows(texture, 3);
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegFail;
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // Set before the first library call that can fail, since a jump needs a live target. The
    // zeroed `info` lets the destroy call run even if creation failed.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    // Starting from a null buffer, the library allocates the output itself and leaves it to the
    // caller to free.
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = static_cast<JDIMENSION>(texture.width());
    info.image_height = static_cast<JDIMENSION>(texture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(texture.width()) * 3;
    while (info.next_scanline < info.image_height) {
        // The library's row type is not const, but compression only reads the pixels.
        JSAMPROW row = const_cast<JSAMPROW>(rows.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Copied after the finish call, which flushes the last bytes and sets the final `length`.
    Bytes file(buffer, buffer + length);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return file;
}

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
    // Replaced only after the size has passed, keeping the name; the file's pixels are not read.
    texture = Texture2D(texture.name(), size->first, size->second);
    return true;
}

} // namespace Engine
