// The board's panels as a player reaches them on the home screen, under its HUD.
#include <gmock/gmock.h>

#include "board/board_controller.h"
#include "foundation/store/data_controller.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

// Asks the board in play, so the test calls it after GoToBoard.
Vec2 Where(Point cell) {
    return BoardController::InPlay().GetItemHolder(cell)->GetPosition();
}

// The runs between the taps give a panel time to open or close before the next input has to get
// through.
TEST(HomeBoard, ItsBarChainPanelInventoryAndQueueAreWithinReach) {
    HeadlessGame game;
    GameData save = PreparedSave("0_1_12");
    Put(save, "3_1_3", {3, 3});
    Put(save, "3_1_1", {3, 5});
    save.ListItemInQueue = {NewItem("4_1_2"), NewItem("20_4_1")};
    StartInRoom(game, save);
    GoToBoard(game);

    game.TapAt(Where({3, 3}));
    game.Run(0.5);
    game.Tap("InfoBar/BtnInfo");
    game.Run(0.5);
    game.Screenshot("home_board_chain");
    EXPECT_TRUE(game.IsShown("ChainPanel/Levels"));
    game.Tap("ChainPanel/Close");
    game.Run(0.5);

    game.PressAt(Where({3, 5}));
    game.MoveTo(game.Find("BtnInventory").Position());
    game.Release();
    game.Run(0.5);
    game.Tap("BtnInventory");
    game.Run(0.5);
    game.Screenshot("home_board_inventory");
    // Puts the 3_1_1 back on the board, which is why the inventory is empty at the end.
    game.Tap("StoredItem");
    game.Tap("InventoryPanel/Close");
    game.Run(0.5);

    game.Tap("BtnQueue");
    game.Run(1);
    game.Screenshot("home_board_queue");
    const GameData& now = DataController::Instance().GetGameData();
    EXPECT_THAT(now.ListItemInQueue, testing::SizeIs(1));
    EXPECT_THAT(now.IIDInInventory, testing::IsEmpty());
    // Two items were put on the board, the 3_1_1 left for the inventory and came back, and one
    // came from the queue: 2 - 1 + 1 + 1 = 3.
    EXPECT_EQ(now.IIDOnBoard.size(), 3);
}

}  // namespace
}  // namespace dwellmix
