// One rule saves every gain: what a kill between two frames leaves on disk is the game as the last frame left it, and
// whatever is still owed is offered again.
#include <gmock/gmock.h>

#include <filesystem>

#include "decoration/deco_controller.h"
#include "foundation/clock/global_timer.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/save_file.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/nrbf.h"
#include "platform/preferences.h"
#include "tests/support/board_game.h"
#include "tests/support/event_game.h"
#include "tests/support/home_screen.h"
#include "tests/support/killed_between_frames.h"

namespace dwellmix {
namespace {

DataController& Data() {
    return DataController::Instance();
}

// The live game, open to change in place. ReadSave, by contrast, gives what the file holds, and
// the tests compare the two.
GameData& Save() {
    return Data().GetGameData();
}

TEST(SaveRule, AFinishedTaskIsSavedWithItsRewards) {
    HeadlessGame game;
    GameData save = PreparedSave("0_1_12");
    PutItemsFor(save, "0_1_13");
    StartInRoom(game, save);
    // Taken before the task is finished, so that the comparison at the end shows a gain and not
    // just a matching file.
    const int gold = Save().Gold, exp = Save().EXP;
    SaveAsThePeriodicSaveDoes();

    game.Tap("Tasks");
    game.Tap("Task_0_1_13/Finish");
    ASSERT_TRUE(game.RunUntil([] { return Data().IsDoneTask("0_1_13"); }));
    ASSERT_GT(Save().Gold, gold);
    KillAndCompare(game);

    const GameData kept = ReadSave();
    EXPECT_GT(kept.Gold, gold);
    EXPECT_GT(kept.EXP, exp);
}

// Plays three runs on one save: the first is killed before the gift is taken, the second takes it,
// and the third must not offer it again.
TEST(SaveRule, ARoomGiftThatARunLeftUntakenIsOfferedAgainInItsOpenRoom) {
    HeadlessGame game;
    GameData save = PreparedSave("0_1_18");
    save.Level = 2;
    StartInRoom(game, save);
    SaveAsThePeriodicSaveDoes();
    game.Tap("Tasks");
    game.Tap("Task_0_4_1/Finish");
    // The room is open by now but its gift not yet handed over, which is the moment at which a
    // kill could lose it.
    game.WaitFor("NewRoom/Continue");
    KillAndCompare(game);
    EXPECT_THAT(ReadSave().ListUnlockRoom, testing::Contains("CH0_ROOM1"));

    game.Start();
    EnterHome(game);
    game.WaitFor("NewRoom/Continue");
    game.Run(1);
    game.Screenshot("save_room_gift_again");
    game.Tap("NewRoom/Continue");
    game.Tap(game.WaitFor("RoomGift/Take"));
    // The debt is cleared once the gift is taken; the queue's size is noted after that, for the
    // last run to compare.
    ASSERT_TRUE(game.RunUntil([] { return Save().RoomGiftOwed.empty(); }));
    EXPECT_EQ(DecoController::Instance()->CurrentRoom().Text(), "CH0_ROOM1");
    const auto queued = Save().ListItemInQueue.size();
    EXPECT_GT(queued, 0U);
    EXPECT_TRUE(Data().GetInGameDecoRoom("CH0_ROOM1").IsRecieveGift1);
    KillAndCompare(game);

    game.Start();
    EnterHome(game);
    WaitForCurtains(game);
    EXPECT_FALSE(game.Exists("NewRoom") || game.Exists("RoomGift"));
    // The same size as before the kill: the gift was neither lost nor given twice.
    EXPECT_EQ(Save().ListItemInQueue.size(), queued);
}

TEST(SaveRule, WhatWasPlayedJustBeforeASceneSwitchIsKept) {
    EventGame game;
    game.Open(1);
    const auto items = EventGame::Event().IIDOnBoard.size();
    SaveAsThePeriodicSaveDoes();
    game.DragCell({3, 4}, {3, 3});
    // The drag puts one item onto another, which leaves one fewer. That count is what has to
    // survive the switch of scene.
    ASSERT_EQ(EventGame::Event().IIDOnBoard.size(), items - 1);
    // Leaves straight after the drag, so the move has to reach the file although its scene is
    // going away.
    game.Tap("Back");
    game.WaitForScene(SceneName::GamePlay);
    KillAndCompare(game);
    EXPECT_EQ(ReadSave().CurrentGameEvent->IIDOnBoard.size(), items - 1);
}

TEST(SaveRule, ATaskThatAnotherTookTheItemsOfIsSavedAsNoLongerReady) {
    EventGame game;
    GameDataEvent& event = game.Prepare(1);
    event.DoneTasks = {"1_6_1", "1_6_2"};
    // Both want the one "1011_1_1".
    Put(event, "1011_1_1", {0, 0});
    Put(event, "1004_1_3", {0, 1});
    Put(event, "1003_1_3", {0, 2});
    game.Open(1);
    game.Tap("Hud/Tasks");
    // Ready for now, since the shared item is still on the board. Finishing "1_6_4" uses it up,
    // and the file must follow this loss as it follows a gain.
    ASSERT_TRUE(EventData().IsFADoneTask("1_6_5"));
    game.Tap("Task_1_6_4/Finish");
    game.Run(1);
    ASSERT_FALSE(EventData().IsFADoneTask("1_6_5"));
    KillAndCompare(game);
}

TEST(SaveRule, AGameLeftAloneWritesNothing) {
    HeadlessGame game;
    StartInRoom(game, PreparedSave("0_1_12"));
    GoToBoard(game);
    // Lets the writes that belong to opening the scene pass before the counting starts.
    game.Run(2);
    int writes = 0;
    const Tracked counter;
    Data().SaveWritten.Connect(counter, [&writes] { ++writes; });
    game.Run(60, 0.1F);
    EXPECT_EQ(writes, 0);
}

// The file is compared with an image of what it was given, which shares no record with the game, so that a change made
// in place to an item, which nobody marked, still reaches the file once the player lets go of the pointer.
TEST(SaveRule, AChangeThatNobodyMarkedIsWrittenWhenThePointerIsLetGo) {
    BoardGame game;
    game.Put("3_1_1", {0, 0});
    game.Open();
    game.Run(1);
    // Set directly on the records, without MarkChanged, so nothing tells the store of it.
    Save().IIDOnBoard[0]->Stack = 77;
    Save().IIDOnBoard[0]->Point = Point{2, 5};
    game.Step();
    // A frame alone doesn't look for such changes, which shows that the write further down comes
    // from the release.
    ASSERT_NE(ReadSave().IIDOnBoard[0]->Stack, 77);
    // A point on the screen, not a cell as in Where. Where it lands doesn't matter, as it is the
    // release that counts.
    game.TapAt({0, 0});
    game.Step();
    const GameData kept = ReadSave();
    EXPECT_EQ(kept.IIDOnBoard[0]->Stack, 77);
    EXPECT_EQ(kept.IIDOnBoard[0]->Point, (Point{2, 5}));
}

TEST(SaveRule, NothingIsWrittenBeforeTheFirstLoad) {
    HeadlessGame game;
    GameData save = PreparedSave();
    save.Gold = 777;
    WriteSave(save);
    game.Start();
    // The game runs but hasn't loaded the save yet. A write now would put its still empty data
    // over the player's, so even a marked change has to wait, and the 777 stays.
    ASSERT_FALSE(Data().IsPrepareData);
    Data().MarkChanged();
    game.Step();
    EXPECT_EQ(ReadSave().Gold, 777);
}

TEST(SaveRule, ASaveDuringADragHoldsTheBoardAsItWasBeforeIt) {
    BoardGame game;
    game.Put("3_1_1", {0, 0});
    game.Open();
    // Pressed and moved but not released, so the item is in the air when the gold causes a save.
    game.PressAt(BoardGame::Where({0, 0}));
    game.MoveTo(BoardGame::Where({3, 3}));
    Data().AddGold(5, false);
    game.Step();
    const GameData kept = ReadSave();
    EXPECT_EQ(kept.Gold, Save().Gold);
    ASSERT_EQ(kept.IIDOnBoard.size(), 1U);
    // The file has the new gold but the item in its old cell: a kill in mid-drag neither loses the
    // item nor leaves it at {3, 3}.
    EXPECT_EQ(kept.IIDOnBoard[0]->Point, (Point{0, 0}));
}

TEST(SaveRule, WhatFollowsTheSaveWaitsWhileItsFileIsBehind) {
    BoardGame game;
    game.Open();
    // Counts the frames after which the file was up to date, the signal that others wait for.
    int followed = 0;
    const Tracked counter;
    Data().FrameSaved.Connect(counter, [&followed] { ++followed; });
    // A missing file reads as empty text, so the check below also holds if no preferences were
    // ever written.
    const auto prices = [] { return ReadFile(platform::Files().DataPath("preferences.json")).ValueOr(""); };
    // A folder in its place fails the save, which is written beside and renamed, while smaller files still are written.
    const std::filesystem::path file = platform::Files().DataPath("data.dat");
    // The file has to go first, as a directory can't be created under a name in use.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    Data().AddGold(5, false);
    platform::Prefs().SetInt("price", 1);
    game.Run(1);
    // The preference is held back with the save, although its own file could be written, so it
    // never runs ahead of the gold.
    EXPECT_EQ(followed, 0);
    EXPECT_THAT(prices(), testing::Not(testing::HasSubstr("price")));
    // Reported once over a whole second of frames, as the failed write isn't tried again in each
    // of them.
    EXPECT_EQ(game.log.Count("cannot be saved"), 1);

    // Clears the way but changes nothing in the game, so there is still no new attempt.
    std::filesystem::remove(file);
    game.Run(1);
    EXPECT_EQ(followed, 0) << "a failed write waits for the next change";
    // This change sets off the write, which also carries the gold from the failed one, and the
    // waiting preference follows it out.
    Data().AddGold(5, false);
    game.Step();
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(ReadSave().Gold, Save().Gold);
    EXPECT_THAT(prices(), testing::HasSubstr("price"));
}

TEST(SaveRule, NoPushLeavesWhileALoginOverlayIsUp) {
    BoardGame game;
    game.Open();
    // The same call is made twice with only this flag changed. The push refused under the overlay
    // isn't made up for later, so the total is 1 and not 2.
    GlobalTimer::Instance().IgnoreSaveData = true;
    Data().SaveData(true);
    EXPECT_EQ(game.above->cloudPushes, 0);
    GlobalTimer::Instance().IgnoreSaveData = false;
    Data().SaveData(true);
    EXPECT_EQ(game.above->cloudPushes, 1);
}

TEST(SaveRule, AnOlderSaveWithoutWhatIsOwedLoadsAsBefore) {
    HeadlessGame game;
    std::string json = ToJson(PreparedSave("0_4_1"));
    const std::string owed = R"(,"RoomGiftOwed":"","RewardsOwed":[])";
    // The fields must be found exactly as written here. Otherwise nothing would be cut out, and
    // `erase` would throw on `npos`.
    ASSERT_NE(json.find(owed), std::string::npos);
    json.erase(json.find(owed), owed.size());
    // Encoded the way the game expects its file, XOR first and then the NRBF string, so that only
    // the two absent fields differ from a current save.
    ASSERT_TRUE(WriteFile(platform::Files().DataPath("data.dat"), WriteNrbfString(XOROperator(json, "hmx"))));
    game.Start();
    EnterHome(game);
    WaitForCurtains(game);
    // Absent fields load as nothing owed, so no gift or reward is offered by mistake.
    EXPECT_TRUE(Save().RoomGiftOwed.empty());
    EXPECT_TRUE(Save().RewardsOwed.empty());
    EXPECT_FALSE(game.Exists("NewRoom") || game.IsShown("RewardPanel"));
}

}  // namespace
}  // namespace dwellmix
