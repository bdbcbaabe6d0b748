/*
 * Checks the life of an event outside the merging: its tasks, its countdown and reward, its
 * tables, and how it shares chests and saves with the home board. Tests arrange the save, open an
 * event or start at home, and then call the controllers directly. Listener is bound to two ports
 * and records what the event code sends to them. Closing one event and entering another in the
 * same run matters most here, because the controllers live on between them.
 */
#include <gtest/gtest.h>

#include "events/ports.h"
#include "foundation/startup/scene_controller.h"
#include "progression/hud/ui_controller.h"
#include "tests/support/event_game.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

using Ids = std::vector<std::string>;

struct Listener final : Component, IReports, ITimedEventPanel {
    Ids reports;
    // A value no caller sends, which tells a countdown that was never set from one that was
    // cleared to an empty string.
    std::string countdown = "unset";
    int shown = 0;

    void TaskTracking(const std::string& name, const std::string& value) override {
        reports.push_back(name + " " + value);
    }
    void OnShow() override { ++shown; }
    void UpdateEventTextTime(const std::string& text) override { countdown = text; }
};

class EventDataTest : public testing::Test, public EventGame {
protected:
    static GameEventDataController& Timed() { return GameEventDataController::Instance(); }

    // The listener is a child of the scene that is current at the call, so a test calls this only
    // after its scene has been entered.
    Listener& Listen() {
        auto& listener = Scene().AddChild("Listener").Add<Listener>();
        Port<IReports>::Bind(listener);
        Port<ITimedEventPanel>::Bind(listener);
        return listener;
    }

    void GoHome() {
        SceneController::Instance().LoadScene(SceneName::GamePlay, false);
        WaitForScene(SceneName::GamePlay);
        UIController::instance->IsShowStarterPack = true;
    }

    /// Puts what a current task needs on the board, and finishes it.
    void Finish(const std::string& id) {
        // The task must be a current one, as the lookup is dereferenced. Items already on the
        // board count towards the need, so only those lacking are spawned, and the board must have
        // a free cell for each.
        const GameTask& task = *EventData().GetCurrentTaskData(id);
        for (const auto& need : task.CompleteCondition) {
            while (EventData().CountItem(need.Key) < need.GetValueToInt()) {
                Board().SpawnItemController(need.Key, *Board().GetRandomEmptyItemHolder(), {}, ITEM_STATUS::NONE);
            }
        }
        EventData().OnFinishTask(task);
    }
};

TEST_F(EventDataTest, ATaskTakesOnlyFreeItemsOnceAndStartsThoseThatFollow) {
    auto& event = Prepare(1);
    dwellmix::Put(event, "1011_1_1", {0, 0}, ITEM_STATUS::COBWEBBED);
    Open(1);
    const auto& listener = Listen();
    const GameTask& first = *EventData().GetCurrentTaskData("1_6_1");
    // The only 1011_1_1 on the board is cobwebbed and does not count, so this call must leave the
    // task open.
    EventData().OnFinishTask(first);
    EXPECT_EQ(Event().CurrentTasks, Ids{"1_6_1"});

    Finish("1_6_1");
    // Finishing the same task again must do nothing: DoneTasks lists it once and the reports hold
    // a single "tadone".
    EventData().OnFinishTask(first);
    Step();
    EXPECT_EQ(ReadSave().CurrentGameEvent->DoneTasks, Ids{"1_6_1"});
    EXPECT_EQ(EventData().GetCurrentTopTask(), "1_6_2");
    EXPECT_EQ(IdAt({0, 0}), "1011_1_1");
    EXPECT_EQ(Board().ItemControllers.size(), 1U);
    EXPECT_EQ(listener.reports, (Ids{"ta_event_1_6_1 tacandone", "ta_event_1_6_2 tastart", "ta_event_1_6_1 tadone"}));
    // The home board's tasks use IDs of the same form, so an event task must not be marked as done
    // there.
    EXPECT_FALSE(DataController::Instance().IsDoneTask("1_6_1"));
}

TEST_F(EventDataTest, BubblesComeWithTheirTaskAndStayForThatEventOnly) {
    Prepare(1).DoneTasks = {"1_6_1", "1_6_2"};
    Open(1);
    EXPECT_FALSE(Board().CanDropBubble());
    Finish("1_6_3");
    EXPECT_TRUE(Board().CanDropBubble());
    Reopen(0);
    EXPECT_TRUE(Board().CanDropBubble());

    GoHome();
    Timed().CloseEvent();
    Enter(1);
    EXPECT_FALSE(Board().CanDropBubble());
}

TEST_F(EventDataTest, ARepeatableTaskKeepsItsChoiceUntilFinishedAndComesBackOnlyWhenNamed) {
    Prepare(kSeason).CurrentTasks = {"102_7_1", "lost"};
    Open(kSeason);
    const KeyValues choice = EventData().GetCurrentTaskData("102_7_1")->CompleteCondition;
    ASSERT_EQ(choice.size(), 2U);
    // The conditions are drawn at random, so one equal result could be luck. Three restarts make
    // it plain that the choice is stored and not drawn again.
    for (int restart = 0; restart < 3; ++restart) {
        Reopen(10);
        EXPECT_EQ(EventData().GetCurrentTaskData("102_7_1")->CompleteCondition, choice);
    }

    Finish("102_7_1");
    EXPECT_TRUE(Event().DoneTasks.empty());
    EXPECT_FALSE(EventData().IsInCurrentTask("102_7_1"));
    Step();
    // Finishing also forgets the stored choice, so a later return of the task can draw a new one.
    // It comes back only when 102_7_2, which names it, is finished.
    EXPECT_TRUE(ReadSave().CurrentGameSeasonEvent->GetItemRandomConditionTask("102_7_1").empty());
    Finish("102_7_2");
    EXPECT_TRUE(EventData().IsInCurrentTask("102_7_1"));
}

TEST_F(EventDataTest, ATaskThatIsCurrentAlreadyIsNotStartedTwice) {
    SetPackaged("tables/Event/EV2_Task_Data.json",
                R"([{"TaskID": "2_1_1", "TaskUnlock": ["2_1_2"]}, {"TaskID": "2_1_2"}])");
    // Both tasks are current from the start although the first unlocks the second. Without the
    // check for that, 2_1_2 would be listed twice.
    Prepare(2).CurrentTasks = {"2_1_1", "2_1_2"};
    Open(2);
    Finish("2_1_1");
    EXPECT_EQ(Event().CurrentTasks, Ids{"2_1_2"});
}

TEST_F(EventDataTest, TheHomeScreenCountsDownFromTheStartOfARunAndThenOffersTheReward) {
    // Moving the start back by the duration less two hours leaves two hours to run, which two
    // seconds later reads 01:59 and some seconds.
    Prepare(1).EventTimeStartStamp -= kEventDuration - 2 * kSecondsPerHour;
    StartAtHome(*this, save);
    const auto& home = Listen();
    Wait(2);
    EXPECT_TRUE(home.countdown.starts_with("01:59:")) << home.countdown;

    GoAway(2 * kSecondsPerHour);
    Wait(2);
    EXPECT_EQ(home.countdown, Translate("txt_finish"));
    EXPECT_EQ(Data().CurrentGameEvent->EventStatus, EventStatus::TimeOver);
    Timed().OnBtnPlayEventClick();
    EXPECT_EQ(home.shown, 1);

    Timed().ClaimEvent();
    EXPECT_EQ(home.countdown, "");
    EXPECT_EQ(analytics.Count("game_event_1_complete"), 1);
    EXPECT_EQ(TimedEventStateOf(ReadSave(), GameClock()), TimedEventState::Cooldown);
    // A price one gem above the player's stock is refused. The exact stock is accepted and leaves
    // zero, so the limit itself is allowed.
    EXPECT_FALSE(Timed().SkipCooldown(Data().Gem + 1));
    EXPECT_TRUE(Timed().SkipCooldown(Data().Gem));
    EXPECT_EQ(Data().Gem, 0);
    EXPECT_EQ(Timed().State(), TimedEventState::None);
}

TEST_F(EventDataTest, ASecondEventOfTheRunHasItsOwnTables) {
    Open(1);
    EXPECT_EQ(analytics.Count("game_event_1_start"), 1);
    GoHome();
    Timed().CloseEvent();
    Enter(2);
    EXPECT_FALSE(log.Has("The event has no item"));
    EXPECT_TRUE(EventData().ItemType8Configs.empty());
    // Both events have a task called 1_6_1, so the ID alone does not prove which table was read.
    // The number of the item it asks for does, as this event's items start with 12.
    EXPECT_EQ(ItemId::Parse(EventData().GetCurrentTaskData("1_6_1")->CompleteCondition.at(0).Key).chain / 100, 12);
    EXPECT_EQ(log.errors, Ids{});
    Screenshot("event_board_2");
}

TEST_F(EventDataTest, ClosingAnEventFreesTheUnlockOnlyOfItsOwnChest) {
    for (const bool isInEvent : {true, false}) {
        auto& event = Prepare(1);
        // The same chest is placed once on the event's board and once on the home board. The cast
        // gives both branches the common base type. Only in the first round may closing the event
        // clear the unlock.
        save.CurrentUnlockChest =
            dwellmix::Put(isInEvent ? event : static_cast<BoardSave&>(save), "23_6_1", {0, 0})->InstanceID;
        StartAtHome(*this, save);
        Timed().CloseEvent();
        EXPECT_EQ(ReadSave().CurrentUnlockChest.empty(), isInEvent);
        Close();
    }
}

TEST_F(EventDataTest, AChestLeftUnlockingOnAnEventBoardBarsTheOthersUntilTheEventIsClosed) {
    SetPackaged("tables/Event/EV2_Item_Data.json", R"([{"ID": "23_6_1", "ItemTypeID": 23, "ItemType": 6, "ItemLevel": 1,
        "MergeID": "0", "StackRecharge": 999999, "MaxStack": 1, "NumberDropPerStack": 1}])");
    save.DoneTasks.emplace_back("1_5_1");
    auto& event = Prepare(2);
    for (const Point cell : {Point{0, 0}, Point{0, 1}}) dwellmix::Put(event, "23_6_1", cell);
    Put("23_6_1", {3, 3});
    Open(2);
    TapCell({0, 0});
    Tap("BtnOpenChest");
    // One unlock is shared by all boards: it bars the second chest beside it and, after going
    // home, the one at {3, 3} as well. Only closing the event releases it.
    EXPECT_FALSE(ItemAt({0, 1}).effects->CanOpenChest->IsActive());

    GoHome();
    GoToBoard(*this);
    TapCell({3, 3});
    EXPECT_FALSE(IsShown("BtnOpenChest"));
    GoToRoom(*this);
    GoAway(kEventDuration);
    Tap("Hud/Event");
    Tap("EventPanel/OK");
    GoToBoard(*this);
    TapCell({3, 3});
    Tap("BtnOpenChest");
    EXPECT_EQ(Data().CurrentUnlockChest, RecordAt({3, 3})->InstanceID);
}

TEST_F(EventDataTest, ASaveThatReplacesAnotherBringsItsOwnEvents) {
    // Copied before the events are prepared, so this save has no season. It then gets its own copy
    // of the timed event, which keeps the change to EventID 2 out of the running game's record.
    GameData other = save;
    Prepare(1);
    Prepare(kSeason);
    Open(1);
    GoHome();

    other.CurrentGameEvent = std::make_shared<GameDataEvent>(*save.CurrentGameEvent);
    other.CurrentGameEvent->EventID = 2;
    dwellmix::Put(*other.CurrentGameEvent, "1201_2_1", {0, 0});
    DataController::Instance().SaveData(other);
    DataController::Instance().LoadData();
    Wait(5);
    EnterHome(*this);
    // The controller must point at the loaded record and not at the one from before. If it kept
    // the old one, the drag below would change an object that is no longer saved.
    EXPECT_EQ(Timed().GameDataEvent, Data().CurrentGameEvent);
    EXPECT_EQ(GameSeasonEventDataController::Instance().EventID(), 0);
    const Listener& home = Listen();
    Wait(2);
    EXPECT_TRUE(home.countdown.starts_with("71:59")) << home.countdown;

    Enter(2);
    DragCell({0, 0}, {1, 1});
    Wait(11);
    const ItemRecord moved = ReadSave().CurrentGameEvent->IIDOnBoard.at(0);
    EXPECT_EQ(moved->ID, "1201_2_1");
    EXPECT_EQ(moved->Point, (Point{1, 1}));
}

TEST_F(EventDataTest, TheLastSeasonsRecordGivesWayAndTheScheduleTellsTheSeasonsStage) {
    Prepare(kSeason).EventID = GameSeasonEventDataController::kPreviousSeason;
    save.CurrentGameSeasonEvent->Level = 30;
    Open(kSeason);
    EXPECT_EQ(std::pair(Event().EventID, Event().Level), std::pair(102, 1));
    EXPECT_EQ(&Event(), Data().CurrentGameSeasonEvent.get());

    auto& season = GameSeasonEventDataController::Instance();
    season.seasonEventTimeConfigs = {{102, 200, 300, 400, 100}};
    using enum SeasonStatus;
    // Each stage begins just after its bound: 100 is still Unknown and 150 Announced, 200 is still
    // Announced and 250 Running, and 350 lies in the reward period that follows 300.
    for (const auto& [now, status] :
         {std::pair{100, Unknown}, {150, Announced}, {200, Announced}, {250, Running}, {350, RewardPeriod}}) {
        GlobalTimer::Instance().UnixTimeStampNow = now;
        season.GetCurrentSeasonEvent();
        EXPECT_EQ(season.SeasonStatus, status) << now;
    }
    EXPECT_TRUE(season.GetIconPlaySeasonEvent());
}

}  // namespace
}  // namespace dwellmix
