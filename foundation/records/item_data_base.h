// What the tables say about items: a row of an item table, a producer's scripted drops, and the bubble chances.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/ids.h"
#include "foundation/records/key_value.h"

namespace dwellmix {

/// How often a merge releases a bubble. The three lists of percentages are indexed by item type - 1.
struct DoubleBubbleConfig {
    /// No bubbles appear until this task is done.
    std::string UnlockTaskID;
    std::vector<std::string> NoneDropBubble;
    std::vector<int> BasePercent;
    std::vector<int> PerLevel;
    std::vector<int> Max;

    void Fields(JsonFields& field);
};

struct ItemDataBase {
    std::string ID;
    dwellmix::ItemType ItemType{};
    int ItemLevel = 0;
    /// The chain.
    int ItemTypeID = 0;
    /// Prices the release from a bubble or a cobweb.
    int Cost = 0;
    /// The next level; empty or "0" at the top of the chain.
    std::string MergeID;
    /// Empty for "icon_" + `ID`; the name of an animated icon when it contains "rigmo"; else "icon_" + `IconID`.
    std::string IconID;
    int SellPrice = 0;

    /// 1 when the item drops into free neighbouring cells by itself.
    int SubType = 0;
    KeyValues SubTypeDrop;
    KeyValues SubTypeDropPoint;
    int MaxStackSubType = 0;
    int DropPerStackSubType = 0;
    int SubTypeRecharge = 0;

    /// Drop ids with their weights in percent.
    KeyValues DropItem;
    /// For each drop id, how many other drops may come before it is forced.
    KeyValues DropItemPoint;
    int NumberDropPerStack = 0;
    int MaxStack = 0;
    /// Seconds for one stack; 0 when time does not restock it.
    int StackRecharge = 0;
    /// Gems for a whole recharge or unlock period.
    int SpeedUpCost = 0;
    /// What it becomes when its stock is gone: empty for nothing, `kVanishItemID`, or another item.
    std::string DropItemLastID;

    bool HasNextLevel() const { return !MergeID.empty() && MergeID != "0"; }
    bool CanDropItem() const;
    int MaxItemCanDrop() const;
    int MaxSubTypeCanDrop() const;
    /// The chance that the merge which makes this item also releases a bubble.
    int GetDropDoubleBubblePercent(const DoubleBubbleConfig& config, bool isTaskConditionContainItem) const;
    void Fields(JsonFields& field);
};

/// The drops that a producer gives, in order, before chance takes over.
struct InitItemIDs {
    std::string ItemIDRoots;
    std::vector<std::string> DropIDs;

    void Fields(JsonFields& field);
};

}  // namespace dwellmix
