/*
 * Takes a test around the home screen by tapping as a player would, and waits after each change of
 * view until nothing covers the screen. The waits share Await, which throws with a listing of the
 * shown objects if its condition does not come to hold. PutItemsFor stands apart: it only edits a
 * save, so it belongs before the game starts on it.
 */
#include "tests/support/home_screen.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/store/data_controller.h"
#include "foundation/store/table_source.h"
#include "progression/hud/curtains.h"
#include "progression/hud/ui_controller.h"

namespace dwellmix {
namespace {

void Await(HeadlessGame& game, const std::string& what, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition)) throw std::runtime_error("waited in vain for " + what + "\n" + game.Describe());
}

Point FreeCell(const GameData& save) {
    // Goes along one row after another and takes the first cell that no item claims.
    for (int index = 0; index < kBoardCells; ++index) {
        const Point cell{index / kBoardColumns, index % kBoardColumns};
        if (std::ranges::none_of(save.IIDOnBoard, [cell](const ItemRecord& item) { return item->Point == cell; }))
            return cell;
    }
    throw std::runtime_error("the board is full");
}

}  // namespace

void WaitForCurtains(HeadlessGame& game) {
    Await(game, "the curtains", [] {
        // Read anew at each test, and a missing HUD counts as still covered.
        const UIController* hud = UIController::instance;
        return hud && !hud->sgRideau->Object().IsActive() && !hud->longLoading->IsActive();
    });
}

void StartInRoom(HeadlessGame& game, const GameData& save) {
    StartAtHome(game, save);
    WaitForCurtains(game);
}

void GoToBoard(HeadlessGame& game) {
    game.Tap("Hud/Play");
    WaitForCurtains(game);
}

void GoToRoom(HeadlessGame& game) {
    game.Tap("BoardButtons/Back");
    WaitForCurtains(game);
}

void PutItemsFor(GameData& save, std::string_view taskID) {
    for (const GameTask& task : TableSource::Packaged("Task_Data").ReadRows<GameTask>()) {
        // An unknown task adds nothing and does not throw.
        if (task.TaskID != taskID) continue;
        for (const KeyValue& need : task.CompleteCondition) {
            // Each item gets its own search for a cell, so a need of 3 takes three. Items already
            // on the board are not counted towards it, and a full board throws.
            for (int left = need.GetValueToInt(); left > 0; --left) Put(save, need.Key, FreeCell(save));
        }
    }
}

void FinishTask(HeadlessGame& game, const std::string& taskID) {
    game.Tap("Tasks");
    game.Tap("Task_" + taskID + "/Finish");
    Await(game, "task " + taskID, [&taskID] {
        return DataController::Instance().IsDoneTask(taskID) && !UIController::instance->BlockUI->IsActive();
    });
    WaitForCurtains(game);
}

}  // namespace dwellmix
