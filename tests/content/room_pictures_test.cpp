// The pictures that the baker derives from a room, checked on the built-in one.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bundle.h"
#include "platform/files.h"
#include "tests/support/headless_platform.h"

namespace dwellmix {
namespace {

struct Margins {
    int left, top, right, bottom;
};

/// How far the solid pixels stay from each edge.
Margins MarginsOf(const Bitmap& bitmap) {
    constexpr int kSolid = 128;
    // The minima start at the full size, so a picture without solid pixels reports its whole width
    // and height instead of looking filled.
    Margins margins{bitmap.width, bitmap.height, bitmap.width, bitmap.height};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.rgba[4 * (y * bitmap.width + x) + 3] < kSolid) continue;
            // In a picture 100 pixels wide, solid columns 10 to 84 give a left margin of 10 and a
            // right margin of 100 - 1 - 84 = 15.
            margins = {std::min(margins.left, x), std::min(margins.top, y),
                       std::min(margins.right, bitmap.width - 1 - x), std::min(margins.bottom, bitmap.height - 1 - y)};
        }
    }
    return margins;
}

class RoomPictures : public testing::Test {
protected:
    // A bundle that does not open and a sprite that it lacks end in the same failure. The check
    // does not stop the test, so the caller goes on with an empty bitmap.
    static Bitmap Pixels(const std::string& bundleName, const std::string& spriteName) {
        const auto path = platform::Files().PackagedPath("AndroidBundle/" + bundleName);
        const auto bundle = platform::BundleReader().Open(bundleName, path);
        const Sprite sprite = bundle ? bundle->FindSprite(spriteName) : nullptr;
        EXPECT_TRUE(sprite) << bundleName << " lacks " << spriteName;
        return sprite ? sprite->Decode() : Bitmap{};
    }

    HeadlessPlatform device_;
};

TEST_F(RoomPictures, AnIconIsCentredAndFilledByThePieceRatherThanItsShadowOrGlow) {
    constexpr int kSlack = 6;
    for (const std::string style : {"SOFA_1", "LAMP_2", "SHELF_3"}) {
        SCOPED_TRACE(style);
        const auto [left, top, right, bottom] = MarginsOf(Pixels("room_0_0", "CH0_ROOM0_" + style + "_ICON"));
        EXPECT_NEAR(left, right, kSlack);
        EXPECT_NEAR(top, bottom, kSlack);
        // One direction is enough, because a wide piece leaves room above and below while a tall
        // one leaves it at the sides.
        EXPECT_LE(std::min(left, top), kSlack);
    }
}

TEST_F(RoomPictures, OnlyTheFinishedRoomShowsItsFurniture) {
    // Red must exceed green by more than half: 200 against 120 passes, as the limit is 180, while
    // 200 against 140 fails at 210.
    const auto isCoralInTheMiddle = [](const Bitmap& picture) {
        const int pixel = 4 * (picture.height / 2 * picture.width + picture.width / 2);
        return picture.rgba.at(pixel) > 1.5 * picture.rgba.at(pixel + 1);
    };
    EXPECT_TRUE(isCoralInTheMiddle(Pixels("roomavatar", "CH0_ROOM0_AVA")));
    EXPECT_FALSE(isCoralInTheMiddle(Pixels("roomavatar", "CH0_ROOM0_AVA_OFF")));
}

}  // namespace
}  // namespace dwellmix
