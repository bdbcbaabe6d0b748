/*
 * Plays the timed events from the choice of one, through tasks and levels, to the claim, the
 * cooldown and the next choice. Some tests play from the room; others prepare an event's level,
 * experience, tasks or start time before opening it, because moving the start back is how they
 * reach its last minute or its end. Event() is compared with Data() to tell event goods from home
 * goods, and ReadSave() shows what has reached the disk.
 */
#include "events/hud/task_event_panel_controller.h"
#include "events/hud/ui_event_controller.h"
#include "foundation/widgets/display_item.h"
#include "tests/events/event_screens.h"

namespace dwellmix {
namespace {

using Ids = std::vector<std::string>;

class TimedEventTest : public EventScreens {
protected:
    // Needs the choice of events on screen. The argument is the widget name of one entry, such as
    // "Event2", and the call returns once the event scene has been reached.
    void StartEvent(const std::string& choice) {
        Tap(choice + "/Go");
        Tap("EventConfirm/Yes");
        Arrive(SceneName::GamePlayEvent);
    }

    // Needs a task that is ready, since its Finish button is tapped. Waiting out the flight lets
    // callers read the coin and experience labels after the rewards have landed.
    void Finish(const std::string& taskID) {
        Tap("Hud/Tasks");
        Tap("Task_" + taskID + "/Finish");
        Wait(kFlightSeconds);
    }

    // Collects the texts of a whole subtree in the order the children are found, so a row of
    // prizes can be compared as one list, such as x2, x1, x1.
    Ids TextsBelow(const Target& target) {
        Ids texts;
        for (const Text* text : Find(target).GetAllInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(TimedEventTest, AnEventIsStartedPlayedClaimedAndFollowedByTheOther) {
    // Sixty gems are too few for the first skip price of 99 but enough for the later price of 50,
    // which leaves the 10 checked near the end.
    save.Gem = 60;
    StartInRoom(*this, save);
    EXPECT_FALSE(IsShown("Right/Event/Time"));
    Tap("Right/Event");
    Look("event_select");
    Tap("Event2/Go");
    Tap("EventConfirm/No");
    Tap("Event1/Go");
    Look("event_confirm");
    EXPECT_TRUE(TextOf("EventConfirm/Question").starts_with("Start Sweet Bakery?"));
    Tap("EventConfirm/Yes");
    Arrive(SceneName::GamePlayEvent);

    constexpr Point kOven{4, 6};
    // The order of these moves matters: they and the taps fill the cells {3, 6}, {3, 3} and {3, 2}
    // that are then dragged to the oven.
    DragCell({3, 4}, {3, 3});
    DragCell({3, 3}, {3, 5});
    DragCell({3, 5}, {3, 2});
    TapCell({2, 2}, 3);
    DragCell({3, 4}, {3, 6});
    for (const Point ingredient : {Point{3, 6}, Point{3, 3}, Point{3, 2}}) DragCell(ingredient, kOven);
    Wait(12);
    // Waiting for the oven is not enough to make the task ready. The badge appears after the taps
    // that bring the dish out.
    EXPECT_FALSE(IsShown("Tasks/Badge"));
    TapCell(kOven, 2);
    EXPECT_TRUE(IsShown("Tasks/Badge"));
    Look("event_hud");
    const int gold = Data().Gold;
    Finish("1_6_1");
    EXPECT_EQ(TextOf("Coins/Amount"), std::to_string(gold + 8));
    EXPECT_EQ(TextOf("EventLevel/Experience"), "8/18");
    EXPECT_FALSE(IsShown("Tasks/Badge"));

    GoHome();
    const std::string countdown = TextOf("Right/Event/Time");
    EXPECT_TRUE(countdown.starts_with("71:59:")) << countdown;
    Wait(2);
    // Comparing the labels as text works because their digits are padded to a fixed width, so less
    // time left sorts lower.
    EXPECT_LT(TextOf("Right/Event/Time"), countdown);
    Look("event_home_buttons");

    // The goods of the next two orders, as a day's play would have made them.
    Point free{3, 2};
    for (const char* id : {"1004_1_3", "1003_1_2", "1013_1_1"}) {
        // Whatever lies on the cell is removed first, so that two items never share it. The loop
        // fills {3, 2}, {3, 3} and {3, 4}.
        std::erase_if(Event().IIDOnBoard, [&](const ItemRecord& item) { return item->Point == free; });
        dwellmix::Put(Event(), id, free);
        ++free.Y;
    }
    RestartInRoom(kSecondsPerDay);
    Tap("Right/Event");
    Arrive(SceneName::GamePlayEvent);
    Finish("1_6_2");
    EXPECT_TRUE(IsShown("Tasks/Badge")) << "a task that came with the finish is ready";
    Finish("1_6_3");
    EXPECT_EQ(TextOf("EventLevel/Number"), "2");
    EXPECT_TRUE(IsShown("BtnQueue"));
    // The prize of the new level waits in the event's own queue, and the home queue stays empty.
    EXPECT_EQ(Event().ListItemInQueue.size(), 1U);
    EXPECT_TRUE(Data().ListItemInQueue.empty());

    // One day passed at the previous restart, so two more complete the 72 hours of the event.
    RestartInRoom(2 * kSecondsPerDay);
    EXPECT_EQ(TextOf("Right/Event/Time"), "Finish");
    Tap("Right/Event");
    const int goldBefore = Data().Gold;
    Tap("EventPanel/Claim");
    EXPECT_EQ(ReadSave().Gold, goldBefore + 50);
    EXPECT_EQ(analytics.Count("game_event_1_complete"), 1);
    EXPECT_FALSE(IsShown("Right/Event/Time"));

    RestartInRoom(0);
    Tap("Right/Event");
    Tap("EventPanel/Skip");
    EXPECT_EQ(Data().Gem, 60) << "99 gems are more than the player has";
    // With ten minutes less than a day gone by, the skip has become cheaper, from 99 gems to 50.
    GoAway(kSecondsPerDay - 600);
    Wait(1);
    EXPECT_EQ(TextOf("Skip/Price"), "50");
    Look("event_cooldown");
    Tap("EventPanel/Skip");
    EXPECT_EQ(TextOf("Gems/Amount"), "10");

    StartEvent("Event2");
    EXPECT_EQ(TextOf("EventLevel/Number"), "1");
    EXPECT_FALSE(EventData().HasItem("35_4_1"));
    Tap("Hud/Tasks");
    EXPECT_EQ(TextOf("EventTaskPanel/Title"), "Seaside Day");
}

TEST_F(TimedEventTest, AClaimPaysTheLastLevelPassedUnitByUnitAndTheCooldownRunsOut) {
    auto& event = Prepare(1);
    event.Level = 5;
    // Starting a full duration earlier means the event is already over when the room opens.
    event.EventTimeStartStamp -= kEventDuration;
    StartInRoom(*this, save);
    Tap("Right/Event");
    Look("event_reward");
    Tap("EventPanel/Claim");
    // A prize of two units pays both: 2 * 50 gold and 2 * 8 gems, not one unit of each.
    EXPECT_EQ(Data().Gold, save.Gold + 2 * 50);
    EXPECT_EQ(Data().Gem, save.Gem + 2 * 8);
    ASSERT_EQ(Data().ListItemInQueue.size(), 1U);
    EXPECT_EQ(Data().ListItemInQueue[0]->ID, "23_6_1");

    Tap("Right/Event");
    // Ten seconds of cooldown remain. After the first wait about eight are left and the panel must
    // still be there; the second wait carries the clock past the end.
    GoAway(kEventCooldown - 10);
    Wait(2);
    EXPECT_TRUE(IsShown("EventCooldown"));
    Wait(10);
    EXPECT_FALSE(IsShown("EventCooldown"));
    EXPECT_TRUE(CanTap("Event1/Go"));
}

TEST_F(TimedEventTest, AnEventThatEndsAtLevelOneIsClosedWithNoPrizeAndNoCooldown) {
    Prepare(1).EventTimeStartStamp -= kEventDuration;
    StartInRoom(*this, save);
    Tap("Right/Event");
    Look("event_no_reward");
    EXPECT_FALSE(IsShown("EventPanel/Claim"));
    EXPECT_FALSE(IsShown("Prizes/Sparkle")) << "nothing to celebrate";
    Tap("EventPanel/OK");
    EXPECT_EQ(ReadSave().CurrentGameEvent->EventID, 0);
    EXPECT_EQ(analytics.Count("game_event_1_complete"), 0);
    Tap("Right/Event");
    // Starting the same event again at once proves that no cooldown was set.
    StartEvent("Event1");
}

TEST_F(TimedEventTest, TasksAreListedNearestToReadyFirstWithTheTimeLeft) {
    auto& event = Prepare(1);
    // With the first two tasks done, tasks 3 to 5 are listed. The items put on the board make the
    // expected order the reverse of their numbers, so a list sorted by number would fail.
    event.DoneTasks = {"1_6_1", "1_6_2"};
    event.EventTimeStartStamp -= kEventDuration - 60;
    dwellmix::Put(event, "1011_1_1", {0, 0});
    dwellmix::Put(event, "1003_1_3", {0, 1});
    Open(1);
    Tap("Hud/Tasks");
    Look("event_tasks");
    Ids order;
    for (const auto& row : UIEventController::instance->TaskEventPanelController->taskItemControllers) {
        order.push_back(row->gameTask->TaskID);
    }
    EXPECT_EQ(order, (Ids{"1_6_5", "1_6_4", "1_6_3"}));
    EXPECT_FALSE(IsShown("Task_1_6_4/Finish"));
    const auto& rows = UIEventController::instance->TaskEventPanelController->taskItemControllers;
    EXPECT_EQ(rows[1]->Icon->sprite, rows[1]->IconList[0]) << "a task's guest is picked by its number";
    EXPECT_EQ(rows[2]->Icon->sprite, rows[2]->IconList[3]);
    // Without this check, the two before it could pass with one picture used for both guests.
    EXPECT_NE(rows[2]->IconList[3], rows[2]->IconList[0]);

    Wait(60);
    EXPECT_TRUE(TextOf("EventTaskPanel/TimeLeft").starts_with("00:00:0"));
    Tap("Task_1_6_3/Need");
    Look("event_task_recipe");
    EXPECT_FALSE(CanTap("EventTaskPanel/Close")) << "the item's panel lies over the list";
}

TEST_F(TimedEventTest, TheLevelPanelTakesAPendingLevelAndShowsThisLevelsPrizesAndTheNext) {
    auto& event = Prepare(1);
    event.Level = 3;
    // Level 3 needs 42 points. Opening the panel takes the level and carries the other 20 over,
    // which gives level 4 with 20/54.
    event.EXP = 42 + 20;
    Open(1);
    DataController::Instance().AddDoneTutorial("Event_Gameplay_0015");
    Tap("Hud/EventLevel");
    Look("event_level");
    EXPECT_EQ(TextOf("EventLevel/Number"), "4");
    EXPECT_EQ(TextOf("EventLevelPanel/Experience"), "20/54");
    EXPECT_EQ(TextsBelow("Current/Rewards"), (Ids{"x2", "x1", "x1"}));
    EXPECT_EQ(TextsBelow("Next/Rewards"), (Ids{"x2", "x2", "x2", "x1"}));
    EXPECT_TRUE(Find<DisplayItem>("Next/Rewards").image->grey);
    EXPECT_FALSE(Find<DisplayItem>("Current/Rewards").image->grey);
    Tap("EventLevelPanel/Close");

    // Level 11 is the top, so the panel shows one Maximum section instead of Current and Next.
    Event().Level = 11;
    Tap("Hud/EventLevel");
    Look("event_level_top");
    EXPECT_EQ(TextsBelow("Maximum/Rewards"), (Ids{"x5", "x4", "x5", "x1"}));
    GoAway(kEventDuration);
    Wait(1);
    EXPECT_EQ(TextOf("Maximum/TimeLeft"), "Finish");
}

TEST_F(TimedEventTest, TheCoachIsAskedOnceTheCurtainsAreGoneAndAsPanelsSettle) {
    // Notes which screen is in front at each call. The names run from front to back, so a call
    // made too early would be noted as "Curtains", and "Hud" means that nothing lies over it.
    struct Coach : Component, IEventCoach {
        Ids seen;
        void CheckTutorial() override {
            const auto shown = [](const char* name) { return dwellmix::IsShown(*Target(name).Best()); };
            const auto top = std::ranges::find_if(kScreens, shown);
            seen.emplace_back(*top);
        }
        const std::array<const char*, 4> kScreens{"Curtains", "EventTaskPanel", "EventLevelPanel", "Hud"};
    };
    Prepare(2);
    StartInRoom(*this, save);
    Tap("Right/Event");
    // The coach has to be bound before the curtains are gone, or it would miss the first call.
    WaitForScene(SceneName::GamePlayEvent);
    auto& coach = Scene().AddChild("Coach").Add<Coach>();
    Port<IEventCoach>::Bind(coach);
    Tap("Hud/Tasks");
    Wait(1);
    Tap("EventTaskPanel/Close");
    Tap("Hud/EventLevel");
    Look("event_level_first");
    EXPECT_EQ(coach.seen, (Ids{"Hud", "EventTaskPanel", "Hud", "EventLevelPanel"}));
}

TEST_F(TimedEventTest, LeavingWhileRewardsFlyKeepsThem) {
    auto& event = Prepare(1);
    dwellmix::Put(event, "1011_1_1", {0, 0});
    Open(1);
    Tap("Hud/Tasks");
    Tap("Task_1_6_1/Finish");
    EXPECT_EQ(ReadSave().Gold, save.Gold + 8);
    // Leaves before the flight is over. The label at home must then show the 8 coins once, neither
    // lost nor paid twice.
    Run(1.2);
    GoHome();
    EXPECT_EQ(Event().EXP, 8);
    EXPECT_EQ(TextOf("Coins/Amount"), std::to_string(save.Gold + 8));
}

}  // namespace
}  // namespace dwellmix
