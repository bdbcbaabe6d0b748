// What producers hold: after a merge, after a drop, and while they wait.
#pragma once

#include "foundation/records/ingame_item_data.h"

namespace dwellmix {

/// Seconds until a bubble bursts.
inline constexpr int kBubbleSeconds = 60;

/// The two items of a merge, and their row.
struct MergedItems {
    const IngameItemData& dragged;
    const IngameItemData& target;
    const ItemDataBase& row;
};

/// Gives the result of a merge its drops and its automatic drops. Two producers pool their whole stacks.
/// A beginner's new producer holds only what the tutorial needs.
void StockMergedItem(IngameItemData& result, const ItemDataBase& row, const MergedItems& from, bool isBeginner,
                     double now);

/// Each starts a new period with one stack in stock.
void GiveOneStack(IngameItemData& item, const ItemDataBase& row, double now);
void GiveOneSubTypeStack(IngameItemData& item, const ItemDataBase& row, double now);

/// A chest or an oven.
bool IsUnlockable(const ItemDataBase& row);
bool IsUnlocking(const IngameItemData& item, const ItemDataBase& row);
bool DropsByItself(const ItemDataBase& row);
bool DropCostsEnergy(const ItemDataBase& row);
bool AwaitsRecharge(const IngameItemData& item, const ItemDataBase& row);
bool AwaitsSubTypeRecharge(const IngameItemData& item, const ItemDataBase& row);

/// A time skip. Answers whether the item has a timer to move on.
bool SkipTime(IngameItemData& item, const ItemDataBase& row, int seconds);
/// For an item that leaves the inventory: the time it spent there does not count.
void ResumeTimers(IngameItemData& item, double now);

}  // namespace dwellmix
