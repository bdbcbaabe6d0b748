/*
 * Keeps the two stocks of an item, its drops and its automatic drops, each as a stack count, a
 * drop count and a time stamp. The setters write all three together, so that a new stock also
 * starts a new period. The predicates read the row and the counts to tell what an item waits for,
 * and the time functions only shift the stamps.
 */
#include "board/rules/item_stock.h"

#include <algorithm>

#include "foundation/toolkit/saturate.h"

namespace dwellmix {
namespace {

constexpr int kBeginnerDrops = 2;

void SetStacks(IngameItemData& item, const ItemDataBase& row, int stacks, double now) {
    item.Stack = stacks;
    item.CurrentItemCandrop = SaturateToInt(double(stacks) * row.NumberDropPerStack);
    item.DropItemTimeStamp = now;
}

void SetSubTypeStacks(IngameItemData& item, const ItemDataBase& row, int stacks, double now) {
    item.StackSubType = stacks;
    item.CurrentSubTypeItemCandrop = SaturateToInt(double(stacks) * row.DropPerStackSubType);
    item.SubTypeDropTimeStamp = now;
}

/// Nothing when the merged items had no stacks to count in.
std::optional<int> PooledStacks(const MergedItems& from, int IngameItemData::*stock, int dropsPerStack) {
    if (from.row.ItemType == ItemType::Plain || dropsPerStack <= 0) return std::nullopt;
    // Counts whole stacks of the merged items' row and loses the remainder: 3 and 4 drops at 5 per
    // stack pool to 1 stack.
    return SaturatingAdd(from.dragged.*stock, from.target.*stock) / dropsPerStack;
}

}  // namespace

void StockMergedItem(IngameItemData& result, const ItemDataBase& row, const MergedItems& from, bool isBeginner,
                     double now) {
    if (row.CanDropItem()) {
        if (const auto stacks = PooledStacks(from, &IngameItemData::CurrentItemCandrop, from.row.NumberDropPerStack)) {
            // Two producers that hold less than a stack between them still yield one. The stack is
            // then filled by the result's own row, which may hold another number of drops.
            SetStacks(result, row, std::max(*stacks, 1), now);
        } else if (row.ItemType == ItemType::TimedProducer) {
            SetStacks(result, row, 1, now);
            // Comes after SetStacks, which would overwrite it; the stack count stays 1.
            if (isBeginner) result.CurrentItemCandrop = kBeginnerDrops;
        } else {
            SetStacks(result, row, row.MaxStack, now);
        }
        result.DropItemPoint = row.DropItemPoint;
    }
    if (DropsByItself(row)) {
        const auto stacks =
            PooledStacks(from, &IngameItemData::CurrentSubTypeItemCandrop, from.row.DropPerStackSubType);
        // The 1 stands in only when there was nothing to pool. A pool short of a full stack stays
        // 0, and the item then awaits its recharge.
        SetSubTypeStacks(result, row, stacks.value_or(1), now);
        result.SubTypeDropPoint = row.SubTypeDropPoint;
    }
}

void GiveOneStack(IngameItemData& item, const ItemDataBase& row, double now) {
    SetStacks(item, row, 1, now);
}

void GiveOneSubTypeStack(IngameItemData& item, const ItemDataBase& row, double now) {
    SetSubTypeStacks(item, row, 1, now);
}

bool IsUnlockable(const ItemDataBase& row) {
    return row.ItemType == ItemType::Chest || row.ItemType == ItemType::SelfUnlocking;
}

bool IsUnlocking(const IngameItemData& item, const ItemDataBase& row) {
    return IsUnlockable(row) && item.UnlockStart == UnlockState::Unlocking;
}

bool DropsByItself(const ItemDataBase& row) {
    return row.SubType == 1;
}

bool DropCostsEnergy(const ItemDataBase& row) {
    return row.ItemType != ItemType::Chest && row.ItemType != ItemType::FreeProducer;
}

bool AwaitsRecharge(const IngameItemData& item, const ItemDataBase& row) {
    return row.ItemType == ItemType::TimedProducer && item.CurrentItemCandrop <= 0;
}

bool AwaitsSubTypeRecharge(const IngameItemData& item, const ItemDataBase& row) {
    return DropsByItself(row) && item.CurrentSubTypeItemCandrop <= 0;
}

bool SkipTime(IngameItemData& item, const ItemDataBase& row, int seconds) {
    if (!item.IsFree()) return false;
    const bool recharges = row.CanDropItem() || IsUnlocking(item, row);
    // An earlier start makes more time seem to have passed, which shortens the wait.
    if (recharges) item.DropItemTimeStamp -= seconds;
    if (DropsByItself(row)) item.SubTypeDropTimeStamp -= seconds;
    return recharges || DropsByItself(row);
}

void ResumeTimers(IngameItemData& item, double now) {
    for (double* stamp : {&item.DropItemTimeStamp, &item.SubTypeDropTimeStamp}) {
        // A stamp of 0 stays 0. With a stamp of 100, stored at 160 and taken out at 500, the stamp
        // becomes 440, so 60 seconds have passed, as when it was stored.
        if (*stamp != 0) *stamp += now - item.InInventoryTimeStamp;
    }
}

}  // namespace dwellmix
