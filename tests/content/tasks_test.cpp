// The campaign and the events can be played to their ends.
#include "events/data/game_season_event_data_controller.h"
#include "foundation/records/task_milestones.h"
#include "tests/content/supply.h"

namespace dwellmix::content {
namespace {

constexpr int kStylesPerPiece = 3;

// A key that lists several items makes the condition random; a single id is a fixed demand.
bool IsRandom(const KeyValue& condition) {
    return CommaList(condition.Key).size() > 1;
}

TEST(Tasks, EachIsReachableAndItsItemsCanBeMadeByThen) {
    for (const auto& board : Boards()) {
        const auto doneBefore = TasksDoneBefore(board);
        for (const auto& task : board.tasks) {
            TRACE_ROW(board.prefix + "Task_Data", task.TaskID);
            // This has to stop the test, because the lookup on the next line throws for a task
            // without an entry. Later tasks and boards then go unchecked.
            ASSERT_TRUE(doneBefore.contains(task.TaskID)) << "it never becomes current";
            const Ids& done = doneBefore.at(task.TaskID);
            const Ids renewable = RenewableItems(board, done);
            for (const auto& condition : task.CompleteCondition) {
                EXPECT_GT(condition.GetValueToInt(), 0) << condition.Key;
                // Each item that a random condition lists must be makable, not just one of them,
                // since the player cannot count on a particular choice.
                for (const auto& id : CommaList(condition.Key)) {
                    EXPECT_TRUE(renewable.contains(id)) << "the player may have no way to make " << id;
                }
            }
            // LevelAfter counts the rewards of home tasks, so the ids of an event's tasks would
            // tell it nothing about the player's level.
            if (board.IsHome()) {
                EXPECT_LE(task.MinimumLevel(), LevelAfter(done)) << "the tasks before it pay too little experience";
            }
        }
    }
}

TEST(Tasks, RowsAreWellFormed) {
    for (const auto& board : Boards()) {
        for (const auto& task : board.tasks) {
            TRACE_ROW(board.prefix + "Task_Data", task.TaskID);
            // The lookup must lead back to this very row, so addresses are compared. If two rows
            // share an id, it can match only one of them, and the other fails.
            EXPECT_EQ(FindBy(board.tasks, &GameTask::TaskID, task.TaskID), &task) << "the id is used twice";
            // Comparing the two answers checks both directions: a task that opens a room has no
            // conditions, and any other task has at least one.
            EXPECT_EQ(task.CompleteCondition.empty(), task.OpensRoom()) << "all but new-room tasks need items";
            for (const auto& reward : task.Rewards) {
                EXPECT_GT(reward.GetValueToInt(), 0) << reward.Key;
                // On an event's board, points are exempt from the lookup because they have no row
                // there. The home board gets no such exemption.
                if (board.IsHome() || !IsEventPoints(reward.Key)) {
                    EXPECT_TRUE(board.HasItem(reward.Key));
                }
            }
            for (const auto& id : task.TaskUnlock) {
                EXPECT_TRUE(FindBy(board.tasks, &GameTask::TaskID, id)) << "it unlocks the unknown task " << id;
                EXPECT_NE(id, task.TaskID) << "a repeatable task comes back through another task";
            }
            if (std::ranges::any_of(task.CompleteCondition, IsRandom)) {
                EXPECT_FALSE(board.IsHome()) << "only event tasks can be random";
                // Random and fixed conditions must not be mixed: "A,B" next to "C" fails, while
                // "A,B" next to "C,D" passes.
                EXPECT_TRUE(std::ranges::all_of(task.CompleteCondition, IsRandom))
                    << "a random task drops its fixed conditions";
            }
        }
    }
}

TEST(Tasks, EveryStyleHasOneTaskThatComesAfterItsRoomOpens) {
    const auto doneBefore = TasksDoneBefore(Home());
    std::map<std::string, std::string> openedBy;
    for (const auto& task : Home().tasks) {
        // The key is the parsed room's text, the same form that the furniture's room is looked up
        // by further down.
        if (task.OpensRoom()) openedBy[RoomId::Parse(task.NewRoomID + task.NewApartmentID).Text()] = task.TaskID;
    }
    // This serves as a checklist. It first receives every style of every piece, then each task
    // strikes off its own, and whatever remains at the end has no task.
    Ids styles;
    Ids bundles{""};
    for (const auto& room : ReadRooms()) {
        bundles.insert(RoomId::Parse(room.RoomID).BundleName());
        for (const auto& piece : room.Furniture) {
            // A piece "X" gives "X_1", "X_2" and "X_3".
            for (int style = 1; style <= kStylesPerPiece; ++style) styles.insert(fmt::format("{}_{}", piece.ID, style));
        }
    }
    for (const auto& task : Home().tasks) {
        TRACE_ROW("Task_Data", task.TaskID);
        EXPECT_TRUE(bundles.contains(task.Bundle)) << "no room has the bundle " << task.Bundle;
        if (task.OpensRoom()) {
            EXPECT_TRUE(bundles.contains(RoomId::Parse(task.NewRoomID + task.NewApartmentID).BundleName()));
            continue;
        }
        // Erasing returns how many entries went. A second task for the same style finds nothing
        // left to erase and fails just as an unknown style does.
        EXPECT_TRUE(styles.erase(task.FunitureID)) << task.FunitureID << " is unknown, or has a task already";
        const RoomId room = RoomId::Parse(task.FunitureID);
        EXPECT_EQ(TaskId::Parse(task.TaskID).apartment, room.house);
        // The built-in room needs no task to open it. A task that never becomes current is skipped
        // because it has no entry to look up; the reachability test reports it.
        if (room != kBuiltInRoom && doneBefore.contains(task.TaskID)) {
            EXPECT_TRUE(doneBefore.at(task.TaskID).contains(openedBy[room.Text()])) << room.Text() << " may be shut";
        }
    }
    EXPECT_EQ(styles, Ids{}) << "no task unlocks these styles";
}

TEST(Tasks, ThoseThatOtherTablesAndTheGameWaitForExist) {
    const auto tiers = ReadTable<PlayerClassifyData>("Player_Classify_Data");
    // The keys only say in a failure where an id came from. All the ids are looked up among the
    // home board's tasks.
    std::map<std::string, std::vector<std::string>> named{
        {"Double_Bubble_Config", {ReadTable<DoubleBubbleConfig>("Double_Bubble_Config").UnlockTaskID}},
        {"version_data", {ReadTable<VersionApp>("version_data").FinalTask}},
        {"Player_Classify_Data", tiers.TaskThresholds}};
    for (const auto& rule : tiers.adsFullConditions) named["Player_Classify_Data"].push_back(rule.Task_ID);
    for (const auto id : {Milestone::FirstTask, Milestone::LevelPanel, Milestone::ThirdTask, Milestone::Shop,
                          Milestone::Login, Milestone::RateUs, Milestone::SeasonEvent, Milestone::TimedEvents}) {
        named["task_milestones.h"].emplace_back(id);
    }
    for (const auto& [source, ids] : named) {
        for (const auto& id : ids) {
            EXPECT_TRUE(FindBy(Home().tasks, &GameTask::TaskID, id)) << source << " names the unknown task " << id;
        }
    }
}

// Finishing the final task reports the end of the content, so no other task may still be open then.
TEST(Tasks, NoneIsLeftWhenTheFinalTaskIsDone) {
    const std::string final = ReadTable<VersionApp>("version_data").FinalTask;
    TRACE_ROW("version_data", final);
    const auto doneBefore = TasksDoneBefore(Home());
    ASSERT_TRUE(doneBefore.contains(final)) << "it never becomes current";
    for (const auto& task : Home().tasks) {
        if (task.TaskID == final) continue;
        // It is not enough that a task can be done by then; the final task must depend on it,
        // directly or through others. If A unlocks both B and the final task, and nothing else
        // waits for B, then B fails here.
        EXPECT_TRUE(doneBefore.at(final).contains(task.TaskID)) << task.TaskID << " may still be open";
    }
}

// Until the login task is done, it is the arrival of a currency that gives the player the screen back.
TEST(Tasks, EachThatCanComeBeforeTheLoginTaskPaysACurrency) {
    const auto isCurrency = [](const KeyValue& reward) {
        return Contains(std::array{Chain::Coins, Chain::Energy, Chain::Gems, Chain::Experience},
                        ItemId::Parse(reward.Key).chain);
    };
    // This copy is not const because the lookup below adds an empty set for a task without an
    // entry. Such a task counts as one that can come before the login task, so it has to pay a
    // currency too.
    auto doneBefore = TasksDoneBefore(Home());
    for (const auto& task : Home().tasks) {
        // The login task is checked as well, since it is not among the tasks done before itself.
        if (task.OpensRoom() || doneBefore[task.TaskID].contains(std::string(Milestone::Login))) continue;
        TRACE_ROW("Task_Data", task.TaskID);
        EXPECT_TRUE(std::ranges::any_of(task.Rewards, isCurrency));
    }
}

TEST(Levels, CountFromOneAndPayHomeItems) {
    for (const auto& board : Boards()) {
        int expected = 1;
        for (const auto& level : board.levels) {
            TRACE_ROW(board.prefix + "Level_Data", level.Level);
            // Rows numbered 1, 2, 4 fail at the third, where 3 is expected.
            EXPECT_EQ(level.Level, expected++);
            // LevelAfter needs this: once the experience falls below zero, positive rows keep it
            // there, so no later row can raise the level again.
            EXPECT_GT(level.Exp, 0);
            // The levels of events are checked against the home board's items too, because that is
            // where they pay.
            for (const auto& reward : level.Rewards) EXPECT_TRUE(Home().HasItem(reward.Key));
        }
    }
}

TEST(Levels, OutrunTheCampaign) {
    Ids all;
    for (const auto& task : Home().tasks) all.insert(task.TaskID);
    // With 50 rows, the whole campaign may reach level 49 at most. Each task counts once here,
    // however often a repeatable one can be done. The signed size avoids comparing an int with an
    // unsigned number.
    EXPECT_LT(LevelAfter(all), std::ssize(Home().levels));
}

TEST(Seasons, AreAnnouncedThenRunThenPayFromTheirOwnBundles) {
    for (const auto& season : ReadRows<SeasonEventConfig>("EventSeasonConfig")) {
        TRACE_ROW("EventSeasonConfig", season.EventID);
        // The comparisons are strict, so two phases that share a moment fail.
        EXPECT_LT(season.TimeStampUTCShowIcon, season.TimeStampUTCStart);
        EXPECT_LT(season.TimeStampUTCStart, season.TimeStampUTCEnd);
        EXPECT_LT(season.TimeStampUTCEnd, season.TimeStampUTCGetRewardEnd);
        // Seasons are matched to boards by bundle name: event 102 looks for "ss_event102", the
        // name that ReadBoards gives its season board.
        const auto board =
            std::ranges::find(Boards(), "ss_event" + std::to_string(season.EventID), &BoardContent::bundle);
        EXPECT_NE(board, Boards().end()) << "no season has this number";
        for (const auto& bundle : {season.ItemIconBundle, season.SceneBundle}) {
            EXPECT_TRUE(std::filesystem::is_directory(ProjectPath("data/art/" + bundle))) << "no art for " << bundle;
        }
    }
}

}  // namespace
}  // namespace dwellmix::content
