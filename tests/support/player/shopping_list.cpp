/*
 * Shares out the board's free items among the current tasks, one needed piece at a time, by moving
 * each claimed item out of `spare`. A piece that is some recipe's final dish may lead to its
 * half-made form or to an oven and ingredients; what cannot be found is noted by chain. The list
 * is a snapshot, built anew to take account of a move.
 */
#include "tests/support/player/shopping_list.h"

#include <algorithm>

namespace dwellmix {
namespace {

bool IsFilled(const IngameItemData& oven, int slot) {
    return !AtOrEmpty(oven.Type8SlotIDs, slot).empty();
}

/// How many of the recipe's ingredients it holds; -1 when it holds another.
int IngredientsIn(const IngameItemData& oven, const ItemType8Receipt& recipe) {
    // Ingredients are tied to their slots. For a recipe of A, B, C, an oven holding A and C in the
    // first and third slots counts 2, while one with B in the first gives -1.
    int count = 0;
    for (int slot = 0; slot < std::ssize(recipe.Source); ++slot) {
        if (!IsFilled(oven, slot)) continue;
        if (oven.Type8SlotIDs[slot] != recipe.Source[slot]) return -1;
        ++count;
    }
    return count;
}

}  // namespace

ShoppingList::ShoppingList(const BoardSight& board) {
    std::ranges::copy_if(board.save.IIDOnBoard, std::back_inserter(spare), &IngameItemData::IsFree);
    for (const GameTask* task : board.tasks.ListGameCurrentTasks) {
        for (const KeyValue& need : task->CompleteCondition) {
            for (int left = need.GetValueToInt(); left > 0; --left) Reserve(need.Key, board.kitchens);
        }
    }
}

void ShoppingList::Reserve(const std::string& id, const std::vector<ItemType8Config>& kitchens) {
    for (const ItemType8Config& kitchen : kitchens) {
        const ItemType8Receipt* recipe = FindBy(kitchen.Receipts, &ItemType8Receipt::Final, id);
        if (!recipe) continue;
        // A finished dish on the board is used before a new one is cooked.
        if (!Take(id)) ReserveDish(kitchen, *recipe);
        return;
    }
    TakeOrMiss(id);
}

void ShoppingList::ReserveDish(const ItemType8Config& kitchen, const ItemType8Receipt& recipe) {
    if (Take(recipe.Target)) {
        awaitsOven = true;
        return;
    }
    // The oven is claimed even if an ingredient turns out to be missing, so a later dish cannot
    // take it.
    const ItemRecord oven = TakeOven(kitchen, recipe);
    ItemRecords ingredients;
    for (int slot = 0; slot < std::ssize(recipe.Source); ++slot) {
        if (!oven || !IsFilled(*oven, slot)) ingredients.push_back(TakeOrMiss(recipe.Source[slot]));
    }
    // A null among the ingredients is a missing one, so no drag is offered until the dish has them
    // all. The first complete dish keeps its place in `cooking`.
    if (!oven || cooking || ingredients.empty() || Contains(ingredients, nullptr)) return;
    cooking = Move{Move::Kind::Drag, ingredients.front(), oven};
}

ItemRecord ShoppingList::TakeOrMiss(const std::string& id) {
    ItemRecord item = Take(id);
    if (!item) missingChains.push_back(ItemId::Parse(id).chain);
    return item;
}

ItemRecord ShoppingList::Take(const std::string& id) {
    const auto found = std::ranges::find(spare, id, &IngameItemData::ID);
    if (found == spare.end()) return nullptr;
    ItemRecord item = *found;
    spare.erase(found);
    return item;
}

ItemRecord ShoppingList::TakeOven(const ItemType8Config& kitchen, const ItemType8Receipt& recipe) {
    ItemRecord best;
    int most = -1;
    for (const ItemRecord& item : spare) {
        // Other items and ovens with a foreign ingredient give -1 and never beat the starting
        // value; an empty oven gives 0 and does. On a tie the earlier one stays.
        const int count = item->ID == kitchen.ItemID ? IngredientsIn(*item, recipe) : -1;
        if (count <= most) continue;
        best = item;
        most = count;
    }
    std::erase(spare, best);
    return best;
}

}  // namespace dwellmix
