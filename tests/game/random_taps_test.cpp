// A player who taps and drags anywhere, in every scene, while the game is paused and resumed, the clock jumps both
// ways and the network comes and goes. Set DWELLMIX_INPUTS for a longer run and DWELLMIX_SEED for another one.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/log.h"
#include "platform/scene/widgets/button.h"
#include "tests/support/event_game.h"

namespace dwellmix {
namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoull(value) : fallback;
}

/// Every item record that the save holds, on the home board and in the events, each exactly once and on a cell of
/// its own.
void CheckNoItemIsLostOrDoubled(const GameData& save) {
    std::set<std::string> instances;
    const auto checkBoard = [&](const ItemRecords& board, const char* where) {
        std::set<int> cells;
        for (const ItemRecord& item : board) {
            ASSERT_TRUE(item && !item->ID.empty()) << where;
            ASSERT_TRUE(item->Point && item->Point->IsOnBoard()) << item->ID << " is off the board " << where;
            ASSERT_TRUE(cells.insert(item->Point->ToArrayIndex()).second) << item->ID << " shares a cell " << where;
        }
    };
    const auto checkHeld = [&](const ItemRecords& items, const char* where) {
        for (const ItemRecord& item : items) {
            ASSERT_TRUE(item && !item->ID.empty()) << where;
            ASSERT_TRUE(instances.insert(item->InstanceID).second) << item->ID << " is held twice, " << where;
        }
    };
    checkBoard(save.IIDOnBoard, "at home");
    checkHeld(save.IIDOnBoard, "on the home board");
    checkHeld(save.IIDInInventory, "in the inventory");
    checkHeld(save.ListItemInQueue, "in the queue");
    for (const auto& event : {save.CurrentGameEvent, save.CurrentGameSeasonEvent}) {
        if (!event) continue;
        checkBoard(event->IIDOnBoard, "in an event");
        checkHeld(event->IIDOnBoard, "on an event board");
        checkHeld(event->IIDInInventory, "in an event's inventory");
        checkHeld(event->ListItemInQueue, "in an event's queue");
    }
}

class RandomTaps : public testing::Test {
protected:
    EventGame game{FromEnvironment("DWELLMIX_SEED", 5)};
    Dice chance{FromEnvironment("DWELLMIX_SEED", 5)};

    Vec2 AnyPoint() {
        const Vec2 half = game.GetStage().ScreenSize() / 2.0F;
        return {chance.Between(-half.x, half.x), chance.Between(-half.y, half.y)};
    }

    /// Some button takes taps, at once or once what is under way has ended.
    bool HasAWayOut() {
        const auto anyReachable = [&] {
            for (Button* button : game.GetStage().Root().GetAllInChildren<Button>()) {
                if (button->IsInteractable() && IsShown(button->Object()) && game.CanTap(button)) return true;
            }
            return false;
        };
        return anyReachable() || game.RunUntil(anyReachable, 60);
    }

    void Play() {
        const int roll = chance.Range(0, 1000);
        if (roll < 650) {
            game.TapAt(AnyPoint());
        } else if (roll < 900) {
            game.PressAt(AnyPoint());
            game.MoveTo(AnyPoint());
            game.Release();
        } else if (roll < 960) {
            game.Run(chance.Range(1, 40) * 0.25, 0.25F);
        } else if (roll < 975) {
            game.network.online = !game.network.online;
        } else if (roll < 990) {
            // Minimised for up to two days, or with the clock set back up to an hour.
            game.GoAway(roll % 3 == 0 ? -chance.Range(1, 3600) : chance.Range(1, 2 * kSecondsPerDay));
        } else if (roll < 996) {
            game.SetFocused(false);
            game.Run(0.5, 0.1F);
            game.SetFocused(true);
        } else if (roll < 998) {
            // Often enough to see the events, where a tap at random seldom leads.
            for (const Target way : {roll % 2 ? "Event" : "Season", "Go", "Yes", "Back"}) {
                if (game.CanTap(way)) {
                    game.Tap(way);
                    break;
                }
            }
        } else {
            game.Restart(chance.Range(0, kSecondsPerHour));
        }
        game.Run(chance.Range(1, 6) * 0.1, 0.1F);
    }
};

TEST_F(RandomTaps, NoInputCrashesTrapsOrLosesAnItem) {
    game.FurnishInSeason();
    game.Prepare(GameEventDataController::kBakeryEvent);
    game.Prepare(EventGame::kSeason);
    GameData& save = game.save;
    save.Energy = 500;
    save.Gold = save.Gem = 5000;
    for (int index = 0; index < 20; ++index) {
        Put(save, index % 2 ? "3_1_1" : "1_2_4", Point::FromArrayIndex(index * 3));
    }
    StartAtHome(game, save);
    // Their lines would fill the memory of a long run.
    EchoLog(false);

    const std::uint64_t inputs = FromEnvironment("DWELLMIX_INPUTS", 2500);
    std::set<std::string> scenes;
    for (std::uint64_t input = 0; input < inputs; ++input) {
        Play();
        if (input % 50 != 0) continue;
        game.log.lines.clear();
        game.analytics.events.clear();
        // A long run tells how far it has come.
        if (input % 100'000 == 0 && input > 0) fmt::print(stderr, "{} inputs, in {}\n", input, game.Scene().name);
        SCOPED_TRACE(fmt::format("after input {}", input));
        scenes.insert(game.Scene().name);
        ASSERT_TRUE(HasAWayOut()) << "No button takes taps:\n" << game.Describe();
        ASSERT_NO_FATAL_FAILURE(CheckNoItemIsLostOrDoubled(DataController::Instance().GetGameData()));
    }
    fmt::print("{} inputs in the scenes {}\n", inputs, fmt::join(scenes, ", "));
    EXPECT_GE(scenes.size(), 2U);
}

}  // namespace
}  // namespace dwellmix
