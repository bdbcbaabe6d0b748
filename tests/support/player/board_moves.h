// What a sensible player does next on a merge board, judged by the records alone. It never spends gems.
#pragma once

#include <optional>
#include <vector>

#include "events/data/recipes.h"
#include "foundation/records/game_data.h"
#include "foundation/store/table.h"
#include "foundation/store/task_book.h"

namespace dwellmix {

/// The home board or an event's, with what the player knows of it.
struct BoardSight {
    const GameData& game;
    const BoardSave& save;
    const ItemTable& items;
    const TaskBook& tasks;
    const std::vector<ItemType8Config>& kitchens;
    int level = 0;
};

struct Move {
    enum class Kind {
        Drag,
        Tap,
        OpenChest,
        Sell,
        TakeFromQueue,
        /// For a producer or an oven.
        Wait,
        OutOfEnergy,
        /// Neither time nor energy would help.
        Stuck,
    };

    Kind kind = Kind::Stuck;
    ItemRecord item = nullptr;
    ItemRecord onto = nullptr;
};

/// Null when no task can be finished.
const GameTask* ReadyTask(const BoardSight& board);
Move ChooseMove(const BoardSight& board);

}  // namespace dwellmix
