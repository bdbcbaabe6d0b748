// From merging to furnished rooms, and what becomes of a finish when something is missing.
#include "board/game_play_controller.h"
#include "decoration/deco_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/table_source.h"
#include "platform/files.h"
#include "progression/tasks/task_item_controller.h"
#include "progression/tasks/task_panel_controller.h"
#include "tests/progression/home_fixture.h"

namespace dwellmix {
namespace {

constexpr char kNoRoom[] = "Connect to the internet to download this room.";

// Helpers that play the campaign through the screen as a player would. For a new game they build
// on each other: StartNewGame, then PlayFirstTask, which builds the board, then FurnishFirstRoom,
// whose Supply needs that board.
class CoreLoop : public HomeTest {
protected:
    static std::string RoomOnScreen() { return DecoController::Instance()->dcr->RoomID; }
    /// The task panel's rows, top down.
    std::vector<std::string> TaskRows() {
        std::vector<std::string> rows;
        for (const auto* row : game.Find("TaskPanel").GetAllInChildren<TaskItemController>())
            rows.push_back(row->gameTask->TaskID);
        return rows;
    }

    /// A real first board, for a player who needs no tutorial.
    void StartNewGame() {
        game.Start();
        game.WaitForScene(SceneName::Login);
        // Done between login and entering the home: the save is loaded by then, and the tutorials
        // haven't had a chance to start.
        Save().Tutorials = PreparedSave().Tutorials;
        Enter();
    }

    /// Stands in for the merging, once the board has been built.
    static void Supply(const GameTask& task) {
        auto& board = GamePlayController::Instance();
        for (const KeyValue& need : task.CompleteCondition) {
            // The condition's value is a number of items: a value of 2 spawns two. Each needs an
            // empty cell, as the holder is dereferenced without a check.
            for (int left = need.GetValueToInt(); left > 0; --left) {
                board.SpawnItemController(need.Key, *board.GetRandomEmptyItemHolder(), {}, ITEM_STATUS::NONE);
            }
        }
    }

    // Contains ASSERTs, which leave only this function when they fail; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that they stop as well.
    void PlayFirstTask() {
        GoToBoard(game);
        // Each drag starts where the last one ended, so the order is fixed. The piece that ends up
        // in 2_5 is the one tapped below for new items.
        game.Drag("2_4", "3_4");
        game.Drag("3_4", "4_4");
        game.Drag("4_4", "2_5");
        for (int drops = 0; drops < 2; ++drops) {
            game.Run(0.6);
            game.Tap("2_5");
        }
        game.Run(1);
        // Merges what the two taps dropped, again along a chain, into the item that the first task
        // asks for.
        game.Drag("3_4", "3_3");
        game.Drag("3_3", "4_5");
        game.Run(0.5);
        ASSERT_TRUE(Data().HasItem("3_1_3"));
        EXPECT_EQ(game.TextOf("Back/Badge"), "1");

        GoToRoom(game);
        game.Tap("Hud/Play");
        EXPECT_FALSE(game.IsShown("Hud/Curtains")) << "the first task is finished in the room";
        game.Tap("DesignButton");
        game.Tap("DesignPanel/Finish");
        // The task isn't done at the tap but some frames later, so its effects are checked only
        // after this wait.
        ASSERT_TRUE(game.RunUntil([] { return Data().IsDoneTask("0_1_1"); }));
        EXPECT_EQ(listeners.Count("point at Play"), 1);
        EXPECT_FALSE(Data().HasItem("3_1_3"));
        EXPECT_EQ(DecoController::Instance()->GetFurnitureStatus("CH0_ROOM0_SOFA"), 0);
        // Leaves time for the reward to reach the counter, which lags behind the stored amount.
        game.Run(3);
        EXPECT_EQ(game.TextOf("Coins/Amount"), "108");
    }

    void FurnishFirstRoom() {
        // Stops at the task that opens the next room and leaves it to the caller, since finishing
        // it depends on a download.
        while (!Data().ListGameCurrentTasks.front()->OpensRoom()) {
            const GameTask& task = *Data().ListGameCurrentTasks.front();
            Supply(task);
            FinishTask(game, task.TaskID);
            // Levels are gained by hand, so each pass collects one that is due; otherwise a later
            // task could be held back by the level.
            if (!Data().CanLevelUp()) continue;
            game.Tap("TopBar/Level");
            game.Tap("LevelPanel/LevelUp");
        }
    }

    void TakeGift(const char* popup) {
        game.Tap(std::string(popup) + "/Continue");
        // The gift appears only some time after the first popup closes, hence the wait before the
        // tap.
        game.Tap(game.WaitFor("RoomGift/Take"));
        game.Run(3);
    }

    /// Rewrites one row of the task table, before the game starts.
    void ChangeTask(std::string_view id, const std::function<void(GameTask&)>& change) {
        auto tasks = TableSource::Packaged("Task_Data").ReadRows<GameTask>();
        change(*FindBy(tasks, &GameTask::TaskID, id));
        game.SetPackaged("tables/Task_Data.json", ToJson(tasks));
    }
};

TEST_F(CoreLoop, ANewGameReachesADownloadedRoomAndARestartKeepsItAll) {
    StartNewGame();
    ASSERT_NO_FATAL_FAILURE(PlayFirstTask());
    FurnishFirstRoom();
    EXPECT_GT(Data().Level(), 2);
    EXPECT_EQ(listeners.Count("starter pack"), 1);
    EXPECT_EQ(listeners.Count("login"), 1);
    EXPECT_EQ(listeners.Count("rate us"), 1);
    // The only task left opens a room and furnishes nothing, so there is nothing to design.
    EXPECT_FALSE(game.Exists("DesignButton"));

    const auto queued = Save().ListItemInQueue.size();
    FinishTask(game, "0_4_1");
    TakeGift("NewRoom");
    EXPECT_EQ(RoomOnScreen(), "CH0_ROOM1");
    EXPECT_GT(Save().ListItemInQueue.size(), queued);
    EXPECT_TRUE(game.CanTap("DesignButton"));

    const auto progress = [] {
        // The tuple holds copies, so the values taken before the restart can be compared with the
        // reloaded ones.
        return std::tuple(Save().DoneTasks, Data().Level(), Data().EXP(), Data().Gold(), Save().ListItemInQueue.size());
    };
    const auto before = progress();
    // Offline, the second room can come back only from what is already stored on the device.
    game.network.online = false;
    game.Restart();
    Enter();
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(RoomOnScreen(), "CH0_ROOM1");
}

TEST_F(CoreLoop, OfflineTheFirstRoomPlaysAndTheNextWaitsForAConnection) {
    game.network.online = false;
    StartNewGame();
    ASSERT_NO_FATAL_FAILURE(PlayFirstTask());
    FurnishFirstRoom();
    game.Tap("Tasks");
    game.Tap("Task_0_4_1/Finish");
    game.Run(1);
    // The refusal has to leave everything in place: the message shows, the panel stays open and
    // the task stays current.
    EXPECT_TRUE(game.ShowsText(kNoRoom));
    EXPECT_TRUE(game.IsShown("TaskPanel"));
    EXPECT_TRUE(Data().IsInCurrentTask("0_4_1"));

    game.network.online = true;
    // The same button works once there is a connection, without reopening the panel.
    game.Tap("Task_0_4_1/Finish");
    game.WaitFor("NewRoom");
    EXPECT_EQ(RoomOnScreen(), "CH0_ROOM1");
}

TEST_F(CoreLoop, ANewRoomWhoseDownloadFailsIsStillTheOneAnnouncedAndPaidThroughARestartAndComesLater) {
    // Only this room's download fails; the network as such is up, so the finish isn't refused as
    // it would be offline.
    game.network.Fail("room_0_1");
    GameData save = PreparedSave("0_1_18");
    save.Level = 2;
    Start(save);
    const auto queued = Save().ListItemInQueue.size();
    FinishTask(game, "0_4_1");
    game.WaitFor("NewRoom");
    // The program ends while the popup is up and before the gift is taken, so announcement and
    // gift must both be recoverable from the save.
    game.Kill();
    game.Start();
    Enter();
    game.WaitFor("NewRoom");
    game.Run(1);
    game.Screenshot("home_new_room_in_the_first");
    // The first room stays on screen as a substitute, while the popup must still name the new one.
    EXPECT_EQ(RoomOnScreen(), "CH0_ROOM0");
    EXPECT_EQ(game.TextOf("NewRoom/Name"), "Bedroom");
    game.Tap("NewRoom/Continue");
    game.Run(3);
    game.Screenshot("home_new_room_gift_in_the_first");
    game.Tap("RoomGift/Take");
    game.Run(3);
    std::vector<std::string> gift;
    // Skips what was queued before the finish, so exactly the gift is compared; a gift paid twice
    // would show up as extra items.
    for (auto item = Save().ListItemInQueue.begin() + std::ptrdiff_t(queued); item != Save().ListItemInQueue.end();)
        gift.push_back((*item++)->ID);
    EXPECT_THAT(gift, testing::ElementsAre("23_6_1", "21_7_1", "34_3_1"));
    EXPECT_TRUE(Data().IsUnlockRoom("CH0_ROOM1"));
    // The gift is booked to the room that was announced and not to the one on screen.
    EXPECT_TRUE(Data().GetInGameDecoRoom("CH0_ROOM1").IsRecieveGift1);
    EXPECT_FALSE(Data().GetInGameDecoRoom("CH0_ROOM0").IsRecieveGift1);

    game.network.ClearScripts();
    // The download is tried again without any tap, and its arrival doesn't switch the room under
    // the player.
    ASSERT_TRUE(game.RunUntil([] { return Haulcraft::HasPredownload("room_0_1"); }, 60));
    EXPECT_EQ(RoomOnScreen(), "CH0_ROOM0");
}

TEST_F(CoreLoop, ATaskOfACorruptRoomTakesNothingUntilTheRoomCanBeFetched) {
    StartReadyFor("0_4_1", "0_1_19");
    const std::string file = platform::Files().DataPath("Vtrkettle/room_0_1.stow");
    // Replaces the downloaded room with bytes that are no room; the restart then makes the program
    // meet the file afresh, with no connection to replace it.
    ASSERT_TRUE(WriteFile(file, "rubbish"));
    game.network.online = false;
    game.Restart();
    Enter();

    // Counted before the attempt, as a refused finish must not have taken the task's items from
    // the board.
    const auto items = Save().IIDOnBoard.size();
    game.Tap("Tasks");
    game.Tap("Task_0_1_19/Finish");
    WaitForCurtains(game);
    EXPECT_TRUE(game.ShowsText(kNoRoom));
    EXPECT_EQ(RoomOnScreen(), "CH0_ROOM0");
    EXPECT_TRUE(Data().IsInCurrentTask("0_1_19"));
    EXPECT_EQ(Save().IIDOnBoard.size(), items);

    game.network.online = true;
    FinishTask(game, "0_1_19");
    EXPECT_EQ(RoomOnScreen(), "CH0_ROOM1");
    // The same finish now fetches the room again and takes the items, which were the only ones on
    // the board.
    EXPECT_THAT(Save().IIDOnBoard, testing::IsEmpty());
}

TEST_F(CoreLoop, FinishingFromTheBoardBringsUpTheRoomAndPaysEachRewardItsValueTimes) {
    StartReadyFor("0_1_3", "0_1_4");
    GoToBoard(game);
    game.Tap("Tasks");
    // Go is for tasks that aren't ready; this one offers Finish.
    EXPECT_FALSE(game.IsShown("Task_0_1_4/Go"));
    game.Tap("Task_0_1_4/Finish");
    WaitForCurtains(game);
    EXPECT_FALSE(GamePlayController::Instance().IsInGamePlay());
    game.Run(0.5);
    EXPECT_EQ(game.audio.Count("base_button"), 2);
    // Play stays blocked from the finish until the rewards have landed.
    EXPECT_FALSE(game.CanTap("Hud/Play"));
    game.Screenshot("home_items_flying");

    ASSERT_TRUE(game.RunUntil([] { return Data().IsDoneTask("0_1_4"); }));
    // Read from the file and not from memory: the finish is already saved while its rewards are
    // still flying.
    EXPECT_TRUE(Contains(ReadSave().DoneTasks, "0_1_4"));
    EXPECT_EQ(Data().EXP(), 2 * 3);
    // The eight coins are booked at once, 100 + 8, while the label changes only when the icon
    // arrives.
    EXPECT_EQ(Data().Gold(), 108);
    EXPECT_EQ(game.TextOf("Coins/Amount"), "100") << "the counter waits for the icon";
    EXPECT_FALSE(game.CanTap("Hud/Play"));
    game.Run(0.6);
    game.Screenshot("home_rewards_flying");
    game.Run(2.5);
    EXPECT_EQ(game.TextOf("Coins/Amount"), "108");
    EXPECT_TRUE(game.CanTap("Hud/Play"));
}

// Only a damaged or edited save can give two items one id; the one that a finish takes leaves the board, the other
// stays.
TEST_F(CoreLoop, TwoItemsThatTheSaveGaveOneIdAreEachTakenAsThemselves) {
    GameData save = PreparedSave("0_1_4");
    const ItemRecord twin = Put(save, "1_2_4", {0, 0});
    PutItemsFor(save, "0_1_5");
    // The last record on the board belongs to the task's items, so the twin now shares its id with
    // an item that the finish will take.
    twin->InstanceID = save.IIDOnBoard.back()->InstanceID;
    Start(save);
    // Loading notices the clash and gives one of the two a new id.
    EXPECT_EQ(game.log.Count("fresh id"), 1);
    GoToBoard(game);
    FinishTask(game, "0_1_5");

    // Collects the records behind the items on the board, to show that the screen and the save
    // lost the same one.
    ItemRecords shown;
    for (const IItem* item : GamePlayController::Instance().ItemControllers) shown.push_back(item->GetIngameItemData());
    ASSERT_EQ(Save().IIDOnBoard.size(), 1U);
    EXPECT_EQ(Save().IIDOnBoard[0]->ID, "1_2_4");
    EXPECT_THAT(shown, testing::ElementsAreArray(Save().IIDOnBoard));
    // The id given at loading has to reach the file too.
    EXPECT_EQ(ReadSave().IIDOnBoard.at(0)->InstanceID, Save().IIDOnBoard[0]->InstanceID);
}

TEST_F(CoreLoop, AnEarlierRewardDoesNotReleaseTheBlockerOfAFinish) {
    StartReadyFor("0_1_2", "0_1_3");
    // Sends one coin on its way a second before the finish, so that it lands first.
    Home().SpawnReward("20_4_1", {}, false);
    game.Run(1);
    Home().OnFinishTask(*Data().GetGameTaskData("0_1_3"));
    // 101 is the moment when the early coin lands. The ASSERT after it makes sure that the finish
    // is still under way, without which the last check would prove nothing.
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("Coins/Amount") == "101"; }));
    ASSERT_FALSE(Data().IsDoneTask("0_1_3"));
    EXPECT_FALSE(game.CanTap("Hud/Play"));
}

TEST_F(CoreLoop, NothingCanBeTappedOrFinishedBetweenAFinishAndItsFlight) {
    StartReadyFor("0_1_2", "0_1_3");
    game.Tap("Tasks");
    game.Run(0.5);
    game.Screenshot("home_tasks_short");
    // A short list is as high as its content, so there is nothing to scroll.
    EXPECT_EQ(game.Find("TaskPanel/List").Size().y, game.Find("TaskPanel/List/Content").Size().y);
    game.Tap("Task_0_1_3/Finish");
    // RunUntil calls this again and again, so the button is checked throughout the wait and not
    // just at its end.
    const auto finished = [this] {
        EXPECT_FALSE(game.CanTap("DesignButton")) << "its popup would offer the same task again";
        return Data().IsDoneTask("0_1_3");
    };
    // Calls the finish directly, past the blocked buttons: the second one must be ignored while
    // the first is under way.
    Home().OnFinishTask(*Data().GetGameTaskData("0_4_1"));
    ASSERT_TRUE(game.RunUntil(finished));
    EXPECT_FALSE(Data().IsDoneTask("0_4_1"));
}

TEST_F(CoreLoop, AnEarlyTaskWithoutConditionsOrCurrencyLeavesNoBlocker) {
    ChangeTask("0_1_3", [](GameTask& task) {
        task.CompleteCondition.clear();
        // An item and zero coins: no currency flies that could release the blocker on landing, so
        // the finish has to release it some other way.
        task.Rewards = {{"23_6_1", "1"}, {"20_4_1", "0"}};
    });
    Start(PreparedSave("0_1_2"));
    FinishTask(game, "0_1_3");
    EXPECT_TRUE(game.CanTap("Hud/Play"));
    EXPECT_EQ(Save().ListItemInQueue.at(0)->ID, "23_6_1");
}

TEST_F(CoreLoop, ANewHouseWaitsForItsLevelThenBringsItsPopupAndTheEvents) {
    GameData save = PreparedSave("0_1_54");
    // One level short of the 15 that the house asks for, with experience enough for a single
    // LevelUp to reach it.
    save.Level = 14;
    save.EXP = 9999;
    Start(save);
    game.Tap("Tasks");
    EXPECT_EQ(game.TextOf("Task_1_5_1/Description"), "Reach level 15 to move into this house.");
    EXPECT_TRUE(game.IsShown("Task_1_5_1/Go"));
    game.Run(0.5);
    game.Screenshot("home_tasks_new_house");
    game.Tap("TaskPanel/Close");
    // The badge counts tasks that can be finished now; this one is listed but still waits for its
    // level.
    EXPECT_FALSE(game.IsShown("Tasks/Badge"));

    game.Tap("TopBar/Level");
    game.Tap("LevelPanel/LevelUp");
    EXPECT_EQ(game.TextOf("Tasks/Badge"), "1");
    FinishTask(game, "1_5_1");
    TakeGift("NewApartment");
    EXPECT_EQ(RoomOnScreen(), "CH1_ROOM0");
    EXPECT_TRUE(game.CanTap("Right/Event"));
    EXPECT_FALSE(game.IsShown("EventLocked"));
}

TEST_F(CoreLoop, RowsSortByProgressAndTheDesignButtonPrefersAReadyTask) {
    GameData save = PreparedSave("0_1_12");
    PutItemsFor(save, "0_1_15");
    Start(save);
    game.Tap("Tasks");
    // 0_1_15 has its items and comes first. The badge of 1 shows that the other two aren't ready,
    // yet 0_1_14 still goes before 0_1_13.
    EXPECT_THAT(TaskRows(), testing::ElementsAre("0_1_15", "0_1_14", "0_1_13"));
    EXPECT_EQ(game.TextOf("Tasks/Badge"), "1");
    EXPECT_EQ(game.TextOf("Task_0_1_13/Need/Count"), "0/1");
    game.Run(0.5);
    game.Screenshot("home_tasks_three");
    game.Tap("TaskPanel/Close");
    game.Tap("DesignButton");
    // The button skips the unready tasks and opens the one that can be finished.
    EXPECT_EQ(game.TextOf("DesignPanel/Title"), Translate("NAME_CH0_ROOM0_LAMP"));

    game.Tap("DesignPanel/Need");
    game.Run(0.5);
    EXPECT_FALSE(game.CanTap("DesignPanel/Finish")) << "the item's chain opens on top";
}

TEST_F(CoreLoop, ReadyTasksComeFirstInTheOrderOfTheList) {
    GameData save = PreparedSave("0_1_12");
    // Supplied in reverse on purpose: between two ready tasks the list decides, not which got its
    // items first.
    PutItemsFor(save, "0_1_15");
    PutItemsFor(save, "0_1_14");
    Start(save);
    game.Tap("Tasks");
    EXPECT_THAT(TaskRows(), testing::ElementsAre("0_1_14", "0_1_15", "0_1_13"));
    EXPECT_EQ(game.TextOf("Tasks/Badge"), "2");
}

TEST_F(CoreLoop, WithNoTaskLeftThePanelSaysSoOnce) {
    // A save in which the campaign's last task is done.
    Start(PreparedSave("1_1_36"));
    game.Tap("Tasks");
    game.Run(0.5);
    // Counts the matches, since a mere check that the text is shown would miss a second copy.
    EXPECT_EQ(Target("AllDone").Matches().size(), 1U);
    game.Screenshot("home_tasks_all_done");
}

}  // namespace
}  // namespace dwellmix
