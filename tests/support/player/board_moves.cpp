/*
 * Picks the next move for a scripted player from one look at the board. ChooseMove builds a
 * Thinker for that single decision, which tries its ideas in a fixed order and takes the first
 * that has a move. The shopping list, drawn up from the same board, tells it which items are spare
 * and which chains are missing. Nothing is played here, and ReadyTask answers separately whether a
 * task can be finished.
 */
#include "tests/support/player/board_moves.h"

#include <algorithm>

#include "board/rules/item_stock.h"
#include "tests/support/player/shopping_list.h"

namespace dwellmix {
namespace {

using enum Move::Kind;
using Choice = std::optional<Move>;

/// Rewards stay in the queue unless this many cells are free.
constexpr int kElbowRoom = 3;

// Good for one position only: the free cells and the list are worked out once, and the board is
// held by reference, so it must outlive the Thinker.
class Thinker {
public:
    explicit Thinker(const BoardSight& board)
        : board_(board), list_(board), freeCells_(kBoardCells - int(board.save.IIDOnBoard.size())) {}

    Move Choose() const {
        if (list_.cooking) return *list_.cooking;
        // The order matters. Merging and collecting come before selling, so nothing is sold while
        // they have a move. On a full board MakeRoom always answers, so Unpack and Produce run
        // only when a cell is free.
        for (const auto idea : {&Thinker::Merge, &Thinker::Collect, &Thinker::MakeRoom, &Thinker::Unpack}) {
            if (const Choice move = (this->*idea)()) return *move;
        }
        return Produce();
    }

private:
    // The item's ID must be in the table.
    const ItemDataBase& Row(const ItemRecord& item) const { return *board_.items.Find(item->ID); }

    /// A cobwebbed partner comes first, since that opens the board.
    Choice Merge() const {
        Choice pair;
        for (const ItemRecord& item : list_.spare) {
            if (!Row(item).HasNextLevel() || Row(item).ItemType == ItemType::Chest) continue;
            for (const ItemRecord& other : board_.save.IIDOnBoard) {
                if (other == item || other->ID != item->ID) continue;
                if (other->ITEM_STATUS == ITEM_STATUS::COBWEBBED) return Move{Drag, item, other};
                // Only the first plain pair is kept, and the search goes on for a cobwebbed
                // partner. A plain partner must be spare too, or the merge would use up an item
                // that is set aside.
                if (!pair && Contains(list_.spare, other)) pair = Move{Drag, item, other};
            }
        }
        return pair;
    }

    Choice Collect() const {
        for (const ItemRecord& item : list_.spare) {
            if (Row(item).ItemType == ItemType::Consumable) return Move{Tap, item};
        }
        return {};
    }

    /// Sells the least of the spare items, and if it can, one of a chain that nothing is missing from.
    Choice MakeRoom() const {
        if (freeCells_ > 0) return {};
        ItemRecords wares = list_.spare;
        std::erase_if(wares, [this](const ItemRecord& item) { return Row(item).SellPrice == 0; });
        if (wares.empty()) return Move{Stuck};
        const auto worth = [this](const ItemRecord& item) {
            // False sorts before true, so a level 5 item of a chain with nothing missing is sold
            // before a level 1 item of a missing chain. Within either group the lowest level goes
            // first.
            return std::pair(Contains(list_.missingChains, Row(item).ItemTypeID), Row(item).ItemLevel);
        };
        return Move{Sell, std::ranges::min(wares, {}, worth)};
    }

    /// Chests, ovens, piggy banks and the queue, none of which takes energy away from the producers.
    Choice Unpack() const {
        for (const ItemRecord& item : board_.save.IIDOnBoard) {
            if (!item->IsFree()) continue;
            const ItemDataBase& row = Row(item);
            // One chest unlocks at a time. While another is under way, a locked one is passed
            // over, even if it holds drops.
            if (IsUnlockable(row) && item->UnlockStart == UnlockState::Locked) {
                if (board_.game.CurrentUnlockChest.empty()) return Move{OpenChest, item};
            } else if (item->CurrentItemCandrop > 0 && !row.DropItemLastID.empty()) {
                if (board_.game.Energy > 0 || !DropCostsEnergy(row)) return Move{Tap, item};
            }
        }
        if (freeCells_ >= kElbowRoom && !board_.save.ListItemInQueue.empty()) return Move{TakeFromQueue};
        return {};
    }

    Move Produce() const {
        if (board_.game.Energy <= 0) return {OutOfEnergy};
        bool isRecharging = false;
        for (const int chain : list_.missingChains) {
            ItemRecord best;
            for (const ItemRecord& item : list_.spare) {
                if (!Yields(item, chain)) continue;
                // Set for a charged producer too, but then the function returns below. After the
                // loop it means that producers of a missing chain exist and all are empty.
                isRecharging = true;
                if (item->CurrentItemCandrop > 0 && (!best || Row(item).ItemLevel > Row(best).ItemLevel)) best = item;
            }
            if (best) return {Tap, best};
        }
        // Waiting makes sense only if a producer or an oven will deliver something.
        if (isRecharging || list_.awaitsOven) return {Wait};
        // The last resort takes from the queue even with fewer than kElbowRoom cells free. There
        // is at least one, as a full board never gets this far.
        return {board_.save.ListItemInQueue.empty() ? Stuck : TakeFromQueue};
    }

    bool Yields(const ItemRecord& item, int chain) const {
        // A producer is matched by the chain in its drops' IDs, not by its own chain.
        const auto isOfChain = [chain](const KeyValue& drop) { return ItemId::Parse(drop.Key).chain == chain; };
        return Row(item).ItemType == ItemType::TimedProducer && std::ranges::any_of(Row(item).DropItem, isOfChain);
    }

    const BoardSight& board_;
    ShoppingList list_;
    int freeCells_;
};

}  // namespace

const GameTask* ReadyTask(const BoardSight& board) {
    for (const GameTask* task : board.tasks.ListGameCurrentTasks) {
        // The first ready task in the list's order wins, and null means that none is ready.
        if (MeasureTask(*task, board.save.IIDOnBoard, board.save.DoneTasks, board.level).value == kTaskReady)
            return task;
    }
    return nullptr;
}

Move ChooseMove(const BoardSight& board) {
    return Thinker(board).Choose();
}

}  // namespace dwellmix
