// Starting a test in the middle of a game:
//
//     HeadlessGame game;
//     GameData save = PreparedSave("0_1_12");
//     save.Gem = 3;
//     Put(save, "3_1_1", {0, 0});
//     StartAtHome(game, save);
#pragma once

#include <string>
#include <string_view>

#include "foundation/records/game_data.h"
#include "tests/support/headless_game.h"

namespace dwellmix {

/// A player who has done the main tutorial and, in the table's order, every task up to `lastDoneTask`, with the rooms,
/// styles and level that go with them. The board and the stores are empty. Loading it starts the tasks that follow.
GameData PreparedSave(std::string_view lastDoneTask = "");

ItemRecord Put(BoardSave& save, std::string id, Point cell, ITEM_STATUS status = ITEM_STATUS::NONE);

void WriteSave(const GameData& save);
/// What the file holds now. Throws when it cannot be read.
GameData ReadSave();

/// Starts on that save, taps Play unless the player is logged in, and runs until the loading screen has left
/// "GamePlay". The starter pack, which would cover the room on arrival, counts as shown.
void StartAtHome(HeadlessGame& game, const GameData& save);
/// The same after `Start` or `Restart`, on whatever save there is.
void EnterHome(HeadlessGame& game);

/// The foundation's managers on an empty stage, with the tables and that save loaded, for a test that builds its own
/// objects below `game.Scene()`.
void StartManagersOnly(HeadlessGame& game, const GameData& save);

}  // namespace dwellmix
