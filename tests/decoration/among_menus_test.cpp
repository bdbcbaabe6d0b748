// The rooms in the whole home screen, whose menus share the screen with them.
#include <gtest/gtest.h>

#include "decoration/deco_controller.h"
#include "foundation/store/data_controller.h"
#include "tests/support/home_screen.h"
#include "tests/support/prepared_save.h"
#include "tests/support/screen_shapes.h"

namespace dwellmix {
namespace {

// The parameter is a window shape, so each shape reports as a test of its own.
class FurnishedRooms : public testing::TestWithParam<ScreenShape> {};

TEST_P(FurnishedRooms, NoMenuCoversAPieceOrThePlaceForItsDesignButton) {
    HeadlessGame game;
    // Set before the start, so that the screen is laid out for this shape from its first frame.
    game.windowSize = Vec2(GetParam().width, GetParam().height);
    StartInRoom(game, PreparedSave("1_1_36"));
    DecoController& deco = *DecoController::Instance();
    for (const HouseData& house : DataController::Instance().Catalogue.Houses()) {
        for (const DecoRoomData& room : house.Rooms) {
            deco.InitRoom(house.ID, room.ID());
            game.Run(3);
            // Fatal, because the pieces looked up below exist only in the room that was asked for.
            ASSERT_EQ(deco.dcr->RoomID, room.RoomID);
            for (const FurnitureItem& piece : room.Furniture) {
                const Vec2 place = deco.dcr->GetItemDecoControllerByID(piece.ID)->DesignAnchor->Position();
                const SceneObject* top = game.GetStage().ObjectAt(place);
                // Nothing at the anchor is fine, and so is something inside the room's own object.
                // Anything else there is a menu over the room. PathOf may dereference top, since
                // the message is built only on failure and a null top passes.
                EXPECT_TRUE(!top || top->IsBelow(deco.dcr->Object())) << piece.ID << " under " << PathOf(*top);
                // The anchor and the tap target are different places, so a free anchor alone does
                // not prove that the piece can be selected.
                EXPECT_TRUE(game.CanTap(piece.ID + "/Select")) << piece.ID;
            }
            game.Screenshot(fmt::format("deco_home_{}_{}", room.RoomID, GetParam().name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FurnishedRooms, testing::ValuesIn(kScreenShapes), NameOfShape);

TEST(AmongMenus, TheMenusMakeWayForThePickerAndTheModeAndThenReturn) {
    HeadlessGame game;
    StartInRoom(game, PreparedSave("0_1_8"));
    game.Screenshot("deco_home");
    game.Tap("CH0_ROOM0_CURTAINS/Select");
    game.Run(1);
    game.Screenshot("deco_home_picker");
    game.Tap("StylePicker/Cancel");

    game.Tap("Decorate");
    game.Tap("CH0_ROOM0_SOFA/Change");
    game.Tap("StylePicker/Confirm");
    // Gives the wipe that follows a confirmation time to end, so that the mode is back before the
    // picture is taken.
    game.Run(1.5);
    game.Screenshot("deco_home_mode");
    // Play must stay out of reach while the mode is open; the last line checks that it returns.
    EXPECT_FALSE(game.CanTap("Hud/Play"));
    game.Tap("ChangeFurniture/Done");
    game.Tap("Houses");
    game.Run(1.5);
    game.Screenshot("deco_home_selection");
    game.Tap("SelectHouse/CH0_ROOM0");
    // Covers the whole change of room, after which both the main menu and the design button have
    // to be back.
    game.Run(4);
    EXPECT_TRUE(game.CanTap("Hud/Play") && game.CanTap("DesignButton"));
}

}  // namespace
}  // namespace dwellmix
