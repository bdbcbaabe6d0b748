/*
 * Encodes and decodes tiny images in memory and compares the pixels, which come out as four bytes
 * each whatever form the PNG had, or as an empty bitmap when the bytes are refused.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "platform/desktop/file_image_codec.h"

namespace dwellmix {
namespace {

const Bitmap kTwoPixels{2, 1, {10, 20, 30, 255, 200, 100, 50, 128}};

TEST(ImageCodec, APngKeepsEveryChannel) {
    const FileImageCodec codec;
    const Bitmap back = codec.Decode(codec.EncodePng(kTwoPixels));
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.rgba, kTwoPixels.rgba);
}

TEST(ImageCodec, PngsOfOtherFormsComeOutAsRgba) {
    struct Case {
        png_uint_32 format;
        std::vector<std::uint8_t> pixels;
        PixelBytes rgba;
    };
    // Grey is repeated for red, green and blue, and a form without alpha comes out opaque: 10
    // becomes 10, 10, 10, 255.
    const Case cases[] = {
        {PNG_FORMAT_GRAY, {10, 200}, {10, 10, 10, 255, 200, 200, 200, 255}},
        {PNG_FORMAT_GA, {10, 128, 200, 255}, {10, 10, 10, 128, 200, 200, 200, 255}},
        {PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}},
    };
    for (const Case& test : cases) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = test.format;
        std::string png(1024, '\0');
        // Goes in as the room in the buffer and comes back as the length written.
        png_alloc_size_t size = png.size();
        ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, test.pixels.data(), 0, nullptr));
        png.resize(size);
        EXPECT_EQ(FileImageCodec().Decode(png).rgba, test.rgba) << test.format;
    }
}

TEST(ImageCodec, RefusesWhatIsDamagedForeignOrHuge) {
    const FileImageCodec codec;
    const std::string png = codec.EncodePng(kTwoPixels);
    // A well-formed PNG, refused for its width.
    const std::string wide = codec.EncodePng({9000, 1, PixelBytes(std::size_t{9000} * 4)});
    // The cut at 40 bytes falls after the signature and the header, 8 + 25 bytes, so the size can
    // still be read but the pixels cannot.
    for (const std::string& bytes :
         {std::string(), png.substr(0, 40), wide, std::string("\xFF\xD8\xFF junk"), std::string("<html>")}) {
        EXPECT_TRUE(codec.Decode(bytes).Empty()) << bytes.size();
    }
}

}  // namespace
}  // namespace dwellmix
