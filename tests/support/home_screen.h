// The ways around the home screen, as a player takes them.
#pragma once

#include "tests/support/prepared_save.h"

namespace dwellmix {

/// Runs until a room or the board is uncovered and takes taps.
void WaitForCurtains(HeadlessGame& game);
/// Starts on that save, and runs until the room takes taps.
void StartInRoom(HeadlessGame& game, const GameData& save);
void GoToBoard(HeadlessGame& game);
void GoToRoom(HeadlessGame& game);

/// Adds the items that a task needs to free cells of the save's board.
void PutItemsFor(GameData& save, std::string_view taskID);
/// Presses Finish in the task panel, and runs until the task is done and the screen takes taps again.
void FinishTask(HeadlessGame& game, const std::string& taskID);

}  // namespace dwellmix
