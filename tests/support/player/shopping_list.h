// The current tasks set against a board: which items are spoken for, which are missing, and what can go into an oven.
#pragma once

#include "tests/support/player/board_moves.h"

namespace dwellmix {

/// Older tasks have the first claim.
class ShoppingList {
public:
    explicit ShoppingList(const BoardSight& board);

    /// The free items that no task has a use for as they are.
    ItemRecords spare;
    /// The chain of each missing item, the most urgent first.
    std::vector<int> missingChains;
    /// The next ingredient of a dish that has them all, and its oven.
    std::optional<Move> cooking;
    bool awaitsOven = false;

private:
    void Reserve(const std::string& id, const std::vector<ItemType8Config>& kitchens);
    void ReserveDish(const ItemType8Config& kitchen, const ItemType8Receipt& recipe);
    /// Null, and noted as missing, when none is spare.
    ItemRecord TakeOrMiss(const std::string& id);
    ItemRecord Take(const std::string& id);
    /// One that holds nothing but ingredients of the recipe; one that holds some comes first.
    ItemRecord TakeOven(const ItemType8Config& kitchen, const ItemType8Receipt& recipe);
};

}  // namespace dwellmix
