/*
 * Encodes small textures and decodes the bytes again with libpng and libjpeg directly, so the
 * encoders are judged by readers that share no code with LoadImage. Both decode helpers return a
 * Picture whose rows run from the top down, while row 0 of a texture is the bottom one, so the
 * expected rows stand in the reverse order of the y given to SetPixel.
 */
#include "Platform/Engine/ImageConversion.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Picture {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

// RGBA rows, top row first, as any PNG reader gives them.
Picture DecodePng(const Bytes& file)
{
    png_image image{};
    // libpng checks this field before it reads anything, so it must be set on the zeroed struct
    // before the begin call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        // The empty picture has width 0, so a failed decode shows up in the caller's size or pixel
        // check.
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on image.format, so the buffer is sized after the format is chosen: 3
    // by 2 in RGBA takes 24 bytes.
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), Bytes(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        return {};
    }
    return picture;
}

// RGB rows, top row first.
Picture DecodeJpeg(const Bytes& file)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    // The source keeps a pointer into the file's bytes and takes no copy, so they must stay alive
    // until decompression ends.
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Reading the header fills in default output settings, so the colour space is set after it and
    // before decompression starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    Picture picture{width, static_cast<int>(info.output_height),
                    Bytes(static_cast<std::size_t>(width) * info.output_height * 3)};
    // jpeg_read_scanlines advances output_scanline itself, which moves the row pointer and ends
    // the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.pixels.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

TEST(ImageConversion, APngHoldsEveryPixelWithItsAlphaTopRowFirst)
{
    Texture2D texture("shot", 3, 2);
    texture.SetPixel(0, 0, Color::red());
    // Half alpha becomes 128 in the file, as 0.5 * 255 = 127.5 is rounded up.
    texture.SetPixel(2, 0, Color(0.0f, 0.0f, 1.0f, 0.5f));
    texture.SetPixel(1, 1, Color::white());
    const Bytes file = ImageConversion::EncodeToPNG(texture);
    const Picture picture = DecodePng(file);
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    const Bytes expected = {
        0,   0, 0, 0,   255, 255, 255, 255, 0, 0, 0,   0,   // row 1, the top one
        255, 0, 0, 255, 0,   0,   0,   0,   0, 0, 255, 128, // row 0
    };
    EXPECT_EQ(picture.pixels, expected);

    // Created as 4 by 4 on purpose: the sizes checked below show that loading takes the size from
    // the file.
    Texture2D read("read", 4, 4);
    ASSERT_TRUE(ImageConversion::LoadImage(read, file));
    EXPECT_EQ(read.width(), 3);
    EXPECT_EQ(read.height(), 2);
}

TEST(ImageConversion, AJpegKeepsTheColoursNearAndTheRowsInOrder)
{
    Texture2D texture("shot", 16, 16);
    // Rows 0 to 7 are the lower half of the texture, so red is expected in picture rows 8 to 15.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            texture.SetPixel(x, y, y < 8 ? Color::red() : Color::green());
        }
    }
    const Picture picture = DecodeJpeg(ImageConversion::EncodeToJPG(texture));
    ASSERT_EQ(picture.width, 16);
    ASSERT_EQ(picture.height, 16);
    const auto at = [&](int x, int row, int channel) {
        return static_cast<int>(picture.pixels[static_cast<std::size_t>((row * 16 + x) * 3 + channel)]);
    };
    // Away from the edge between the halves, where the codec blurs.
    EXPECT_GT(at(4, 2, 1), 200) << "the top rows are green";
    EXPECT_LT(at(4, 2, 0), 60);
    EXPECT_GT(at(4, 13, 0), 200) << "the bottom rows are red";
    EXPECT_LT(at(4, 13, 1), 60);
}

TEST(ImageConversion, ATextureOfNoSizeEncodesToNothingAndOneWithoutPixelsAsClear)
{
    for (const Texture2D& empty : {Texture2D("none", 0, 0), Texture2D("flat", 4, 0)}) {
        EXPECT_TRUE(ImageConversion::EncodeToPNG(empty).empty()) << empty.name();
        EXPECT_TRUE(ImageConversion::EncodeToJPG(empty).empty()) << empty.name();
    }
    // No pixel was ever set, so both pixels come out as four zero bytes, alpha included.
    EXPECT_EQ(DecodePng(ImageConversion::EncodeToPNG(Texture2D("art", 2, 1))).pixels, Bytes(8, 0));
}

} // namespace
