/*
 * Checks how a Surface turns straight RGBA bytes into premultiplied 0xAARRGGBB words, and when it
 * calls itself opaque.
 */
#include "platform/desktop/surface.h"

#include <gmock/gmock.h>

#include <cstring>

namespace dwellmix {
namespace {

std::uint32_t WordAt(Surface& surface, int index) {
    std::uint32_t word = 0;
    std::memcpy(&word, surface.Bytes() + std::ptrdiff_t{index} * 4, sizeof word);
    return word;
}

TEST(Surface, PremultipliesWhatIsSeenThroughAndKnowsWhatIsNot) {
    struct Case {
        PixelBytes rgba;
        bool opaque;
        std::vector<std::uint32_t> words;
    };
    // With alpha 0x80, red 0xFF becomes 0x80 and green 0x80 becomes 0x40, hence 0x80804000. At
    // alpha 0 the colour vanishes altogether.
    const std::vector<Case> cases = {
        {{0x10, 0x20, 0x30, 0xFF, 0xFF, 0x80, 0x00, 0xFF}, true, {0xFF102030, 0xFFFF8000}},
        {{0x10, 0x20, 0x30, 0xFF, 0xFF, 0x80, 0x00, 0x80}, false, {0xFF102030, 0x80804000}},
        {{0xFF, 0xFF, 0xFF, 0x00, 0x10, 0x20, 0x30, 0xFF}, false, {0x00000000, 0xFF102030}},
    };
    for (const Case& test : cases) {
        Surface surface(Bitmap{2, 1, test.rgba});
        EXPECT_EQ(surface.IsOpaque(), test.opaque);
        EXPECT_THAT((std::vector{WordAt(surface, 0), WordAt(surface, 1)}), testing::ElementsAreArray(test.words));
    }
}

TEST(Surface, IsNoLongerOpaqueOnceAHoleIsWrittenIntoIt) {
    Surface surface(Bitmap{2, 1, {0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF}});
    ASSERT_TRUE(surface.IsOpaque());
    // Byte 7 is the second pixel's alpha in a little-endian word. Opacity must follow later
    // writes, not just the bitmap given at construction.
    surface.Bytes()[7] = 0;
    EXPECT_FALSE(surface.IsOpaque());
}

}  // namespace
}  // namespace dwellmix
