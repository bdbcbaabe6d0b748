/*
 * Taps through the decoration rooms and panels once for each window shape in kScreenShapes. SetUp
 * fixes the window size before the save is started, and Look runs the game a little before each
 * picture, naming it after both subject and shape so that the shapes do not overwrite each other.
 * TearDown fails a test that logged an error even if its own checks passed.
 */
#include "decoration/gift/welcome_layout.h"
#include "tests/decoration/decorated_home.h"
#include "tests/support/screen_shapes.h"

namespace dwellmix {
namespace {

class Screens : public DecoratedHome, public testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override {
        game.windowSize = Vec2(GetParam().width, GetParam().height);
        Start(SaveWithRooms({{0, 1}}));
    }
    void TearDown() override { EXPECT_EQ(game.log.errors, std::vector<std::string>{}); }

    void Look(std::string_view what, double after = 1) {
        game.Run(after);
        game.Screenshot(fmt::format("deco_{}_{}", what, GetParam().name));
    }
};

TEST_P(Screens, EveryPieceOfEveryRoomCanBeReached) {
    for (const HouseData& house : DataController::Instance().Catalogue.Houses()) {
        for (const DecoRoomData& room : house.Rooms) {
            ASSERT_EQ(Open(RoomId::Parse(room.RoomID)), room.RoomID);
            // Each piece gets its first style up front, so the checks below are about reaching the
            // buttons and not about pieces that are still locked.
            for (const FurnitureItem& piece : room.Furniture) Slot(piece.ID).UnlockStyle(0);
            game.Run(1);
            for (const FurnitureItem& piece : room.Furniture)
                EXPECT_TRUE(game.CanTap(piece.ID + "/Select")) << piece.ID;
            game.Tap("Decorate");
            Look(room.RoomID);
            for (const FurnitureItem& piece : room.Furniture)
                EXPECT_TRUE(game.CanTap(piece.ID + "/Change")) << piece.ID;
            game.Tap("ChangeFurniture/Done");
        }
    }
}

TEST_P(Screens, EveryPanelCanBeWorked) {
    Unlock(kSofa, {1, 0});
    for (const char* piece : {"CH0_ROOM0_TABLE", "CH0_ROOM0_RUG", "CH0_ROOM0_CURTAINS"}) Unlock(piece, {2, 1, 0});
    game.Tap("CH0_ROOM0_SOFA/Select");
    Look("picker");
    game.Tap("StylePicker/Style2");
    game.Tap("StylePicker/Confirm");
    Look("wipe", 0.38);

    game.Tap("Decorate");
    game.Tap("CH0_ROOM0_LAMP/Lock");
    Look("locked");
    game.Tap("UnlockPanel/Close");
    game.Tap("ChangeFurniture/Camera");
    Look("photo");
    game.Tap("Photo/Close");
    game.Tap("ChangeFurniture/Done");

    // The delay of 4 is longer than the 2.5 that Look waits below, so the selection is pictured
    // while the matching downloads are still pending.
    game.network.Delay("alt=media", 4);
    game.Tap("Houses");
    game.Tap("SelectHouse/CH0_ROOM1");
    Look("selection", 2.5);
    game.Tap("SelectHouse/Close");

    Open({0, 1});
    Instantiate(BuildNewRoomPanel, game.Scene()).SetUpData("CH0_ROOM1");
    Look("new_room");
    game.Tap("NewRoom/Continue");
    // These waits add up: the box is pictured 0.6 after Continue, and the gift 1.5 later, at about
    // 2.1.
    Look("gift_box", 0.6);
    Look("gift", 1.5);
    game.Tap("RoomGift/Take");
    Instantiate(BuildNewApartment, game.Scene()).ShowNewApartment(1);
    Look("new_house");
    game.Tap("NewApartment/Close");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Screens, testing::ValuesIn(kScreenShapes), NameOfShape);

}  // namespace
}  // namespace dwellmix
