/*
 * Checks the saved game and the rules around it: energy, money, inventory, tasks, player tiers,
 * pauses and the clock's timers. The task table is packaged before the managers start, and an
 * object bound to the ports for reports, ads and cloud saving then notes what the controller tells
 * the code above it. Tests change the live save through the controller or directly, and step the
 * game before they read the file, so that a pending save is written.
 */
#include "foundation/store/data_controller.h"

#include <gmock/gmock.h>

#include <climits>

#include "foundation/clock/global_timer.h"
#include "foundation/ports.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/store/stored_progress.h"
#include "tests/support/prepared_save.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;

/// Plays the upper floors, and notes what they are told.
struct Upstairs : Tracked, IReports, IAds, ICloudSave, IBoardInPlay {
    std::vector<std::string> reports;
    int adSetUps = 0;
    int pushes = 0;

    // IBoardInPlay is left out on purpose of the pause test, which needs a time without a board
    // and binds it later.
    Upstairs() {
        Port<IReports>::Bind(*this);
        Port<IAds>::Bind(*this);
        Port<ICloudSave>::Bind(*this);
    }
    void TaskTracking(const std::string& name, const std::string& value) override {
        reports.push_back(name + ' ' + value);
    }
    void InitAds() override { ++adSetUps; }
    void PostData(std::string_view /*saveJson*/) override { ++pushes; }
};

class Data : public testing::Test {
protected:
    Data() {
        // Task 0_1_1 needs five A and two B. Finishing it opens 0_1_7, which in turn stands before
        // 1_1_1.
        game.SetPackaged("tables/Task_Data.json", R"([
            {"TaskID":"0_1_1","UnlockRequirements":[{"Key":"0"}],
             "CompleteCondition":[{"Key":"A","Value":"5"},{"Key":"B","Value":"2"}]},
            {"TaskID":"0_1_7","UnlockRequirements":[{"Key":"1","Value":"0_1_1"},{"Key":"2","Value":"9"}]},
            {"TaskID":"1_1_1","UnlockRequirements":[{"Key":"1","Value":"0_1_7"}]}])");
        StartManagersOnly(game, PreparedSave());
        upstairs.emplace();
    }

    static DataController& data() { return DataController::Instance(); }
    static GameData& save() { return data().GetGameData(); }
    // The cell follows from the number of items on the board, so items land side by side as long
    // as none was removed from the middle before.
    static void Add(const char* id, int count, ITEM_STATUS status = ITEM_STATUS::NONE) {
        while (count-- > 0) Put(save(), id, Point::FromArrayIndex(int(save().IIDOnBoard.size())), status);
    }

    HeadlessGame game;
    std::optional<Upstairs> upstairs;
};

TEST_F(Data, TheEnergyPeriodStartsOnLeavingTheMaximum) {
    game.Run(5);
    data().AddEnergy(-1, false);
    const double left = GameClock();
    game.Run(5);
    data().AddEnergy(-1, false);
    // The stamp stays at the first spending. If the second moved it, frequent spending would keep
    // putting off the refill.
    EXPECT_EQ(save().EnergyTimeStamp, left);
}

TEST_F(Data, SumsStopAtTheirLimits) {
    data().AddGold(INT_MAX, true);
    // The first subtraction stays just above INT_MIN because the player starts with some gems; the
    // second would overflow and has to stop there. Experience stops at 0 instead.
    data().AddGem(INT_MIN, true);
    data().AddGem(INT_MIN, true);
    data().AddEXP(-50, true);
    EXPECT_EQ(std::tuple(data().Gold(), data().Gem(), data().EXP()), std::tuple(INT_MAX, INT_MIN, 0));
}

TEST_F(Data, TheInventoryStaysInOrderOfChainAndLevel) {
    // Compared as text, 3_1_10 would come before 3_1_2, and 20 before 3. The parts are compared as
    // numbers, and the two equal items keep the order in which they were added.
    const ItemRecords items{NewItem("36_4_1"), NewItem("20_4_2"), NewItem("3_1_10"), NewItem("20_4_2"),
                            NewItem("3_1_2")};
    for (const auto& item : items) data().AddItemInventory(item);
    EXPECT_THAT(save().IIDInInventory, ElementsAre(items[4], items[2], items[1], items[3], items[0]));
}

TEST_F(Data, ATaskIsReportedEachTimeItTurnsReady) {
    Add("A", 3);
    Add("A", 2, ITEM_STATUS::DOUBLE_BUBBLE);
    Add("B", 4);
    // Three free A count 3, the two in bubbles count nothing, and of four B the two needed count
    // 2. The other 20 come on top.
    EXPECT_EQ(data().IsCompleteTask("0_1_1"), 3 + 2 + 20);
    for (int turn = 0; turn < 2; ++turn) {
        // The first turn goes from three A to five. Removing one leaves four, so the second turn
        // needs one more.
        Add("A", turn == 0 ? 2 : 1);
        EXPECT_EQ(data().IsCompleteTask("0_1_1"), kTaskReady);
        // Asking again while the task stays ready must not send another report. Falling back to 26
        // makes the next report possible.
        EXPECT_EQ(data().IsCompleteTask("0_1_1"), kTaskReady);
        save().IIDOnBoard.pop_back();
        EXPECT_EQ(data().IsCompleteTask("0_1_1"), 26);
    }
    EXPECT_THAT(upstairs->reports, ElementsAre("ta_0_1_1 tacandone", "ta_0_1_1 tacandone"));
}

TEST_F(Data, FinishingTakesFreeItemsStartsWhatFollowsAndSaves) {
    Add("A", 6);
    Add("B", 1);
    Add("B", 1, ITEM_STATUS::COBWEBBED);
    Add("1_2_4", 1);
    const GameTask& task = *data().GetCurrentTaskData("0_1_1");
    data().OnFinishTask(task);
    // Finishing the same task twice must change nothing more: it is listed once and counted once
    // in the analytics.
    data().OnFinishTask(task);
    game.Step();

    const GameData file = ReadSave();
    // Nine items were on the board. Five A and the one free B are taken, which leaves an A, the B
    // under its cobweb and 1_2_4.
    EXPECT_EQ(file.IIDOnBoard.size(), 3U);
    EXPECT_THAT(file.DoneTasks, ElementsAre("0_1_1"));
    EXPECT_THAT(file.CurrentTasks, ElementsAre("0_1_7"));
    EXPECT_EQ(data().GetRandomIngameItemData("1_2_4")->CurrentItemCandrop, 2);
    // The start of the following task is reported before the end of the finished one.
    EXPECT_THAT(upstairs->reports, ElementsAre("ta_0_1_7 tastart", "ta_0_1_1 tadone"));
    EXPECT_EQ(game.analytics.Count("task_done"), 1);
    EXPECT_EQ(LastPlayedTask(), "0_1_1");
    EXPECT_EQ(upstairs->pushes, 0);
    // Tasks are grouped by the first part of their id, and finished ones are counted too.
    EXPECT_EQ(data().CountTaskByApartment(), (std::map<std::string, int>{{"0", 2}, {"1", 1}}));
}

TEST_F(Data, ATutorialStepIsSavedOnlyWhenItIsNew) {
    int writes = 0;
    data().SaveWritten.Connect(*upstairs, [&] { ++writes; });
    data().AddDoneTutorial("Event_Gameplay_0001");
    game.Step();
    data().AddDoneTutorial("Event_Gameplay_0001");
    game.Step();
    // The second call adds nothing new, so it must not cause another write.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(std::ranges::count(ReadSave().Tutorials, "Event_Gameplay_0001"), 1);
}

TEST_F(Data, AChangeOfTierSetsTheAdsUpOnce) {
    auto& tiers = PlayerClassifyController::Instance();
    data().OnFinishTask(*data().GetGameTaskData("0_1_7"));
    EXPECT_EQ(tiers.GetPlayerClassifyLevel(), 1);
    EXPECT_EQ(upstairs->adSetUps, 1);
    // The limit of 9.99 belongs to the higher tier: one cent less still gives 4.
    save().user_iap_value = 9.98F;
    EXPECT_EQ(tiers.GetPlayerClassifyLevel(), 4);
    save().user_iap_value = 9.99F;
    EXPECT_EQ(tiers.GetPlayerClassifyLevel(), 5);
}

TEST_F(Data, APauseSavesOnlyWithABoardAndNoLoginOverlay) {
    game.GoAway(500);
    EXPECT_NEAR(GameClock(), game.clock.Now().Stamp(), 1);
    EXPECT_EQ(upstairs->pushes, 0);

    // Now there is a board, so the flag alone holds the save back. Once it is cleared, the return
    // of the focus saves and pushes once.
    Port<IBoardInPlay>::Bind(*upstairs);
    GlobalTimer::Instance().IgnoreSaveData = true;
    game.SetFocused(false);
    EXPECT_EQ(upstairs->pushes, 0);

    GlobalTimer::Instance().IgnoreSaveData = false;
    game.SetFocused(true);
    EXPECT_EQ(upstairs->pushes, 1);
    EXPECT_EQ(ReadSave().SaveTime, GameClock());
}

TEST_F(Data, ATickReachesLateComersAndSkipsNobodyForALeaver) {
    struct Timer : Tracked, ITimer {
        std::function<void()> action = [] {};
        int ticks = 0;
        void OnTick() override {
            ++ticks;
            action();
        }
    } leaver, next, late;
    auto& clock = GlobalTimer::Instance();
    leaver.action = [&] { clock.UnSubcribeITimer(leaver); };
    next.action = [&] { clock.SubcribeITimer(late); };
    // next is subscribed twice but must be called once per tick. leaver removes itself during the
    // first tick without making next lose its turn, and late, added in that same tick, is still
    // reached by it. That gives 1, 2 and 2 ticks, and none after the timers are cleared.
    for (Timer* timer : {&leaver, &next, &next}) clock.SubcribeITimer(*timer);
    game.Run(2.1);
    clock.ClearTimers();
    game.Run(2);
    EXPECT_EQ(std::tuple(leaver.ticks, next.ticks, late.ticks), std::tuple(1, 2, 2));
}

TEST(Tables, TheFirstRowOfAKeyWins) {
    const LevelTable levels({{1, 10}, {2, 20}, {1, 30}});
    EXPECT_EQ(levels.Find(1)->Exp, 10);
    EXPECT_EQ(levels.Find(3), nullptr);
}

TEST(Versions, CompareNumbersOverTheSharedPositions) {
    // Parts are compared as numbers, so 10 is above 9. In the next line the two shared parts are
    // equal and the extra .1 is ignored.
    EXPECT_TRUE(IsUpToDate("1.2.10", "1.2.9"));
    EXPECT_TRUE(IsUpToDate("1.2", "1.2.1"));
    EXPECT_TRUE(IsUpToDate("1.2", ""));
    EXPECT_FALSE(IsUpToDate("1.2", "1.3"));
}

}  // namespace
}  // namespace dwellmix
