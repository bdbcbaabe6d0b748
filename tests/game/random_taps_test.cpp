// A player who taps and drags anywhere, in every scene, while the game is paused and resumed, the clock jumps both
// ways and the network comes and goes. Set DWELLMIX_INPUTS for a longer run and DWELLMIX_SEED for another one; a run
// of more than 100,000 inputs prints a line of progress after each 100,000.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/widgets/button.h"
#include "progression/hud/ui_controller.h"
#include "progression/popups/panel_infomation_controller.h"
#include "tests/support/random_player.h"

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
    RandomPlayer player{game, FromEnvironment("DWELLMIX_SEED", 5)};
};

TEST_F(RandomTaps, NoInputCrashesTrapsOrLosesAnItem) {
    player.Start();
    const std::uint64_t inputs = FromEnvironment("DWELLMIX_INPUTS", 2500);
    std::set<std::string> scenes;
    for (std::uint64_t input = 1; input <= inputs; ++input) {
        player.Play();
        if (input % 50 != 0) continue;
        player.Forget();
        // A long run tells how far it has come.
        if (input % 100'000 == 0) fmt::print(stderr, "{}\n", ToString(player.Progress(input)));
        SCOPED_TRACE(fmt::format("after input {}", input));
        scenes.insert(game.Scene().name);
        ASSERT_TRUE(player.HasAWayOut()) << "No button takes taps:\n" << game.Describe();
        ASSERT_NO_FATAL_FAILURE(CheckNoItemIsLostOrDoubled(DataController::Instance().GetGameData()));
    }
    fmt::print("{} inputs in the scenes {}\n", inputs, fmt::join(scenes, ", "));
    EXPECT_GE(scenes.size(), 2U);
}

// The run's way-out check looks seldom and quickly, and must still see a screen that holds the player.
TEST_F(RandomTaps, SeeAScreenWithoutAWayOut) {
    player.Start();
    UIController::instance->PanelInfomationController->OnShow("A popup whose buttons are gone");
    game.Run(1);
    ASSERT_TRUE(player.HasAWayOut(1));
    for (Button* button : UIController::instance->PanelInfomationController->Object().GetAllInChildren<Button>()) {
        button->Object().SetActive(false);
    }
    EXPECT_FALSE(player.HasAWayOut(5)) << game.Describe();
}

}  // namespace
}  // namespace dwellmix
