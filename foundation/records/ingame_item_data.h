// One item that the player owns, on a board, in the inventory or in the reward queue.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/item_data_base.h"
#include "foundation/records/point.h"

namespace dwellmix {

class Dice;

enum class ITEM_STATUS { NONE, DOUBLE_BUBBLE, COBWEBBED, SEAL_CARTON, SEAL_TO_NONE };

/// The values of `IngameItemData::UnlockStart`.
enum class UnlockState { Locked, Unlocking, Unlocked };

/// Time stamps are seconds of the game clock.
struct IngameItemData {
    /// Both give the record a fresh `InstanceID`.
    IngameItemData();
    explicit IngameItemData(std::string id, std::optional<dwellmix::Point> point = {});

    std::string ID;
    /// Every record on a board has a cell; elsewhere it means nothing.
    std::optional<dwellmix::Point> Point;
    std::string InstanceID;

    /// For each drop id, the drops left before it is forced.
    KeyValues DropItemPoint;
    KeyValues SubTypeDropPoint;
    /// What the slots of a recipe item hold.
    std::vector<std::string> Type8SlotIDs;

    // The numbers lie side by side, without padding, so that an image takes them as one run (`Fields`); the JSON
    // lists them in its own order.

    /// The start of the running recharge period.
    double DropItemTimeStamp = 0;
    double SubTypeDropTimeStamp = 0;
    double BubbleTimeStamp = 0;
    double InInventoryTimeStamp = 0;
    dwellmix::ITEM_STATUS ITEM_STATUS = dwellmix::ITEM_STATUS::NONE;
    /// At most 0 while the producer waits for its recharge.
    int Stack = 0;
    int CurrentItemCandrop = 0;
    int StackSubType = 0;
    int CurrentSubTypeItemCandrop = 0;
    /// Of a chest or a self-unlocking item.
    UnlockState UnlockStart = UnlockState::Locked;

    int GetItemTypeID() const { return ItemId::Parse(ID).chain; }
    ItemType GetItemType() const { return ItemId::Parse(ID).type; }
    int GetItemLevel() const { return ItemId::Parse(ID).level; }

    /// Neither in a bubble, under a cobweb nor sealed.
    bool IsFree() const { return ITEM_STATUS == dwellmix::ITEM_STATUS::NONE; }
    bool CanMove() const;
    bool CanMerge() const;
    bool CanTap() const;

    /// Credits the whole recharge periods that have passed; the rest of a period carries over.
    void SetCurrentItemCandrop(const ItemDataBase& row, double now);
    void SetCurrentSubTypeItemCandrop(const ItemDataBase& row, double now);

    /// Chooses the next drop and updates the pity counters. Falls back to the row's first drop.
    std::string GetItemCanDropID(const ItemDataBase& row, Dice& dice);
    /// The same for automatic drops, but empty when the draw reaches no entry.
    std::string GetItemSubTypeCanDropID(const ItemDataBase& row, Dice& dice);
    /// A save holds hundreds, walked at many ends of a frame: each walk is compiled for its own purpose.
    template <class Field>
    void Fields(Field& field);
};

/// An item has identity: the save's lists, views and panels share the one record.
using ItemRecord = std::shared_ptr<IngameItemData>;
using ItemRecords = std::vector<ItemRecord>;

ItemRecord NewItem(std::string id, std::optional<Point> point = {}, ITEM_STATUS status = ITEM_STATUS::NONE);

/// Only free items count for tasks.
int CountFreeItems(const ItemRecords& items, std::string_view id);
/// Null when there is none.
ItemRecord PickFreeItem(const ItemRecords& items, std::string_view id, Dice& dice);

/// Moves each record that is off the board or shares a cell to a free cell, or else to the queue, and returns how many.
int SettleBoard(ItemRecords& board, ItemRecords& queue);
/// Gives a fresh `InstanceID` to each record whose id an earlier one of `lists` already has, so that each item is known
/// by its own, and returns how many. Of those that share the id of the chest that is unlocking, the first that unlocks
/// keeps it. Only a damaged or edited save repeats an id.
int RenewRepeatedInstanceIDs(const std::vector<ItemRecords*>& lists, std::string_view unlockingChest);

}  // namespace dwellmix
