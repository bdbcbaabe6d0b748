/*
 * Checks rules that need no running game, by plain calls with small inputs: reading a room's plan,
 * scaling the room to the screen, choosing what a room's button offers, and drawing an outline.
 * The plan tests start from one sound text and damage it in one way at a time, so each refusal has
 * a single cause.
 */
#include <gtest/gtest.h>

#include "decoration/room/outline.h"
#include "decoration/room/room_plan.h"
#include "decoration/selection/room_offer.h"
#include "foundation/toolkit/strings.h"

namespace dwellmix {
namespace {

const std::string kSlot =
    R"({"id":"CH1_ROOM2_BED","position":[10,20],"size":[200,100],"touch":[0,5,80,40],"button":[3,4]})";
const std::string kRoom = R"({"roomId":"CH1_ROOM2","background":"B","slots":[)" + kSlot + "]}";

TEST(RoomPlan, ReadsCentresAndSizesAsBoxes) {
    const auto plan = ParseRoomPlan(kRoom, {1, 2});
    ASSERT_TRUE(plan) << plan.Error();
    ASSERT_EQ(plan->slots.size(), 1U);
    // The position is the centre: 10 less and plus half of 200 gives -90 and 110, and 20 less and
    // plus half of 100 gives -30 and 70.
    EXPECT_EQ(plan->slots[0].picture, (Rect{{-90, -30}, {110, 70}}));
    // The touch box is measured from the slot's own centre, so the position of 10, 20 is not
    // added: 5 less and plus 20 gives -15 and 25.
    EXPECT_EQ(plan->slots[0].touch, (Rect{{-40, -15}, {40, 25}}));
}

TEST(RoomPlan, RefusesWhatIsUnsound) {
    // Each pair replaces a sound part by a damaged one. CH1_ROOM22_BED guards against a bare
    // prefix check, as it begins with CH1_ROOM2 but is not in that room. The last pair repeats a
    // slot, whose id must be unique.
    const std::pair<std::string, std::string> damages[] = {
        {kRoom, ""},
        {kRoom, "[1,2]"},
        {"]}", ""},
        {R"("CH1_ROOM2")", R"("CH1_ROOM3")"},
        {"CH1_ROOM2_BED", "CH1_ROOM22_BED"},
        {"[10,20]", "[10]"},
        {"[10,20]", R"({"x":1})"},
        {"[200,100]", "[0,100]"},
        {"[200,100]", "[1e30,100]"},
        {"[200,100]", R"(["nan",100])"},
        {"[0,5,80,40]", "[0,5,80,-40]"},
        {R"(,"button":[3,4])", ""},
        {kSlot, "null"},
        {kSlot, kSlot + "," + kSlot},
    };
    for (const auto& [sound, damaged] : damages) {
        EXPECT_FALSE(ParseRoomPlan(ReplaceAll(kRoom, sound, damaged), {1, 2})) << sound << " as " << damaged;
    }
}

TEST(RoomPlan, OnlyScreensNear16To10EnlargeTheRoom) {
    // Their ratios are 1.6 and 1.5; the two that stay at 1 have about 1.78 and 1.33.
    for (const Vec2 screen : {Vec2{1600, 1000}, Vec2{1920, 1280}}) EXPECT_FLOAT_EQ(RoomScaleFor(screen), 1.08F);
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1920, 1440}}) EXPECT_FLOAT_EQ(RoomScaleFor(screen), 1);
}

TEST(RoomOffer, DownloadComesBeforeEnteringAndOnlyOpenedRoomsAreEntered) {
    using enum RoomOffer;
    // With no link there is nothing to fetch, so an opened room is entered at once. The last row
    // is the first room, which is entered without a stored bundle although it has a link.
    const struct {
        const char *room, *link;
        bool opened, stored;
        RoomOffer offer;
    } cases[] = {
        {"CH0_ROOM1", "room_0_1", true, true, Enter},      {"CH0_ROOM1", "room_0_1", true, false, Download},
        {"CH0_ROOM1", "room_0_1", false, false, Download}, {"CH0_ROOM1", "room_0_1", false, true, Nothing},
        {"CH0_ROOM1", "None", false, false, Nothing},      {"CH0_ROOM1", "", true, false, Enter},
        {"CH0_ROOM0", "room_0_0", true, false, Enter},
    };
    for (const auto& c : cases) {
        // The pointer difference prints the index of the failing row.
        EXPECT_EQ(OfferFor({.RoomID = c.room, .LinkDownloadAsset = c.link}, c.opened, c.stored), c.offer) << &c - cases;
    }
}

TEST(Outline, SurroundsSolidPixelsEvenlyAndIgnoresShadows) {
    // The outline's bitmap is wider by kOutlineWidth on each side, which moves the dot from 10 to
    // 10 + kOutlineWidth.
    constexpr int kSide = 21, kMiddle = 10 + kOutlineWidth;
    Bitmap shadow{kSide, kSide, PixelBytes(std::size_t{kSide} * kSide * 4, 100)};
    // All bytes, alpha included, start at 100 as a faint shadow. Only the middle pixel becomes
    // solid, so only it may get an outline.
    shadow.rgba[(10 * kSide + 10) * 4 + 3] = 255;
    const Bitmap outline = OutlineAround(MakeSprite("dot", shadow))->Decode();
    const auto alpha = [&](int x, int y) {
        return outline.rgba[((kMiddle + y) * outline.width + kMiddle + x) * 4 + 3];
    };
    for (const auto& [x, y] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_EQ(alpha(6 * x, 6 * y), 255);
        EXPECT_EQ(alpha(8 * x, 8 * y), 0);
    }
    // Six across and six up is about 8.5 away, beyond the edge: the outline is round, not square.
    EXPECT_EQ(alpha(-6, 6), 0);
}

}  // namespace
}  // namespace dwellmix
