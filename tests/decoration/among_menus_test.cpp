// The rooms in the whole home screen, whose menus share the screen with them.
#include <gtest/gtest.h>

#include "decoration/deco_controller.h"
#include "foundation/store/data_controller.h"
#include "tests/support/home_screen.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

TEST(AmongMenus, NoMenuCoversAPlaceForTheDesignButton) {
    HeadlessGame game;
    StartInRoom(game, PreparedSave("0_1_8"));
    DecoController& deco = *DecoController::Instance();
    for (const HouseData& house : DataController::Instance().Catalogue.Houses()) {
        for (const DecoRoomData& room : house.Rooms) {
            deco.InitRoom(house.ID, room.ID());
            game.Run(3);
            ASSERT_EQ(deco.dcr->RoomID, room.RoomID);
            for (const FurnitureItem& piece : room.Furniture) {
                const Vec2 place = deco.dcr->GetItemDecoControllerByID(piece.ID)->DesignAnchor->Position();
                const SceneObject* top = game.GetStage().ObjectAt(place);
                EXPECT_TRUE(!top || top->IsBelow(deco.dcr->Object())) << piece.ID << " under " << PathOf(*top);
            }
        }
    }
}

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
    game.Run(1.5);
    game.Screenshot("deco_home_mode");
    EXPECT_FALSE(game.CanTap("Hud/Play"));
    game.Tap("ChangeFurniture/Done");
    game.Tap("Houses");
    game.Run(1.5);
    game.Screenshot("deco_home_selection");
    game.Tap("SelectHouse/CH0_ROOM0");
    game.Run(4);
    EXPECT_TRUE(game.CanTap("Hud/Play") && game.CanTap("DesignButton"));
}

}  // namespace
}  // namespace dwellmix
