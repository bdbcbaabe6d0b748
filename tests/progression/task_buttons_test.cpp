// Which way on a task's row and popup offers: Finish for a ready task, Go from the room for one that is not.
#include "board/game_play_controller.h"
#include "tests/progression/home_fixture.h"

namespace dwellmix {
namespace {

using TaskButtons = HomeTest;

TEST_F(TaskButtons, GoLeadsFromTheRoomOnlyAndFinishOnlyForAReadyTask) {
    StartReadyFor("0_1_12", "0_1_15");
    game.Tap("Tasks");
    game.Run(0.5);
    EXPECT_TRUE(game.IsShown("Task_0_1_15/Finish"));
    EXPECT_FALSE(game.IsShown("Task_0_1_15/Go"));
    EXPECT_FALSE(game.IsShown("Task_0_1_14/Finish"));
    EXPECT_TRUE(game.IsShown("Task_0_1_14/Go"));
    game.Tap("TaskPanel/Close");

    GoToBoard(game);
    game.Tap("Tasks");
    game.Run(0.5);
    EXPECT_TRUE(game.IsShown("Task_0_1_15/Finish"));
    EXPECT_FALSE(game.IsShown("Task_0_1_14/Finish"));
    EXPECT_FALSE(game.IsShown("Task_0_1_14/Go")) << "the player is on the board already";
}

TEST_F(TaskButtons, TheDesignPopupOfATaskThatIsNotReadyLeadsToTheBoard) {
    Start(PreparedSave("0_1_12"));
    game.Tap("DesignButton");
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("DesignPanel/Finish"));
    game.Tap("DesignPanel/Go");
    game.Run(0.5);
    EXPECT_FALSE(game.Exists("DesignPanel"));
    ASSERT_TRUE(game.RunUntil([] { return GamePlayController::Instance().IsInGamePlay(); }));
}

}  // namespace
}  // namespace dwellmix
