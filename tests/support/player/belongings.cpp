/*
 * Flattens a save into lines of text in a fixed order: totals, the main board, the two events,
 * then the furniture. The main board and those of the events go through the same ListBoard, so the
 * line that opens an event is what tells its items from the main ones. Lists keep the save's own
 * order, so the same items in another order compare as different.
 */
#include "tests/support/player/belongings.h"

#include <fmt/ranges.h>

namespace dwellmix {
namespace {

using Lines = std::vector<std::string>;

void ListItems(std::string_view place, const ItemRecords& items, Lines& lines) {
    for (const ItemRecord& item : items) {
        // An item without a cell is written with the index of a default Point, so that number
        // means little outside the board.
        lines.push_back(fmt::format("{}: {} in cell {}, status {}, {} drops, unlocking {}, holds {}", place, item->ID,
                                    item->Point.value_or(Point{}).ToArrayIndex(), int(item->ITEM_STATUS),
                                    item->CurrentItemCandrop, int(item->UnlockStart), item->Type8SlotIDs));
    }
}

void ListBoard(const BoardSave& board, Lines& lines) {
    ListItems("board", board.IIDOnBoard, lines);
    ListItems("inventory", board.IIDInInventory, lines);
    ListItems("queue", board.ListItemInQueue, lines);
    lines.push_back(fmt::format("tasks {} done, {} current", board.DoneTasks, board.CurrentTasks));
}

void ListEvent(const GameDataEvent* event, Lines& lines) {
    // No event and an event numbered 0 read the same: neither adds a line.
    if (!event || event->EventID == 0) return;
    lines.push_back(fmt::format("event {}: level {}, {} experience", event->EventID, event->Level, event->EXP));
    ListBoard(*event, lines);
    for (const ItemRandomConditionTask& task : event->TasksRandomCondition) {
        // One line for each need, so a task with two needs gives two lines and one without needs
        // gives none.
        for (const KeyValue& need : task.CompleteCondition) lines.push_back(task.TaskID + " asks for " + need.Key);
    }
    for (const BattlePassClaimedData& step : event->BattlePassData.ClaimedDatas) {
        // The free reward comes first: "true false" means that it is claimed and the VIP one is
        // not.
        lines.push_back(fmt::format("pass step {}: {} {}", step.BPLevel, step.IsClaimedFree, step.IsClaimedVIP));
    }
}

void ListRoom(const InGameDecoRoom& room, Lines& lines) {
    for (const FurnitureData& piece : room.Furniture) {
        if (piece.UnlockItem.empty()) continue;
        lines.push_back(fmt::format("{} shows {} of {}", piece.ID, piece.Status, piece.UnlockItem));
    }
}

}  // namespace

Lines Belongings(const GameData& save) {
    // The lists are printed whole, so another house or lesson changes a line instead of adding
    // one.
    Lines lines{fmt::format("level {}, {} experience, {} coins, {} gems", save.Level, save.EXP, save.Gold, save.Gem),
                fmt::format("houses {}, rooms {}", save.ListUnlockApartment, save.ListUnlockRoom),
                fmt::format("lessons {}", save.Tutorials)};
    ListBoard(save, lines);
    ListEvent(save.CurrentGameEvent.get(), lines);
    ListEvent(save.CurrentGameSeasonEvent.get(), lines);
    for (const InGameDecoHouse& house : save.GameDecoHouses) {
        for (const InGameDecoRoom& room : house.Rooms) ListRoom(room, lines);
    }
    return lines;
}

}  // namespace dwellmix
