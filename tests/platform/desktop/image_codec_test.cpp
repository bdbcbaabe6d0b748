#include <gtest/gtest.h>

#include "platform/desktop/sdl_image_codec.h"

namespace dwellmix {
namespace {

const Bitmap kTwoPixels{2, 1, {10, 20, 30, 255, 200, 100, 50, 128}};

TEST(ImageCodec, APngKeepsEveryChannel) {
    const SdlImageCodec codec;
    const Bitmap back = codec.Decode(codec.EncodePng(kTwoPixels));
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.rgba, kTwoPixels.rgba);
}

TEST(ImageCodec, RefusesWhatIsDamagedForeignOrHuge) {
    const SdlImageCodec codec;
    const std::string png = codec.EncodePng(kTwoPixels);
    const std::string wide = codec.EncodePng({9000, 1, std::vector<std::uint8_t>(std::size_t{9000} * 4)});
    for (const std::string& bytes :
         {std::string(), png.substr(0, 40), wide, std::string("\xFF\xD8\xFF junk"), std::string("<html>")}) {
        EXPECT_TRUE(codec.Decode(bytes).Empty()) << bytes.size();
    }
}

}  // namespace
}  // namespace dwellmix
