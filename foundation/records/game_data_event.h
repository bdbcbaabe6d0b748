// The saved state of one event: its own board, tasks, level and season pass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/ingame_item_data.h"

namespace dwellmix {

/// What the home game and an event both keep: a board with its stores, and the state of its tasks.
struct BoardSave {
    ItemRecords IIDOnBoard;
    ItemRecords IIDInInventory;
    /// The scripted drops that are still to come.
    std::vector<InitItemIDs> ListInitItemIDs;
    ItemRecords ListItemInQueue;
    std::vector<std::string> CurrentTasks;
    std::vector<std::string> DoneTasks;
    /// The current tasks that have been reported as ready.
    std::vector<std::string> CheckFADoneTasks;

    template <class Field>
    void Fields(Field& field);
};

struct BattlePassClaimedData {
    int BPLevel = 0;
    bool IsClaimedVIP = false;
    bool IsClaimedFree = false;

    void Fields(JsonFields& field);
};

/// The pass's progress is the season event's level: `BPLevel` and `BPEXP` are only carried.
struct BattlePassData {
    int BPLevel = 1;
    int BPEXP = 0;
    std::vector<BattlePassClaimedData> ClaimedDatas;

    void Fields(JsonFields& field);
};

/// The items that were drawn for a task that offers a choice.
struct ItemRandomConditionTask {
    std::string TaskID;
    KeyValues CompleteCondition;

    void Fields(JsonFields& field);
};

enum class EventStatus { None, Running, TimeOver };

struct GameDataEvent : BoardSave {
    dwellmix::EventStatus EventStatus = dwellmix::EventStatus::None;
    int EventID = 0;
    double EventTimeStartStamp = 0;
    std::vector<ItemRandomConditionTask> TasksRandomCondition;
    int EXP = 0;
    int Level = 0;
    /// Purchases of each slot of the event shop.
    std::vector<int> IAPShopSlot;
    dwellmix::BattlePassData BattlePassData;

    void AddItemRandomConditionTask(ItemRandomConditionTask task);
    void RemoveItemRandomConditionTask(std::string_view taskID);
    /// Empty when nothing has been drawn for the task.
    KeyValues GetItemRandomConditionTask(std::string_view taskID) const;

    /// Grows the list with zeros until it has the slot.
    void CheckIAPShopSlot(int slot);
    int GetIAPShopSlot(int slot);
    void SetIAPShopSlot(int slot, int value);
    void AddIAPShopSlot(int slot);
    template <class Field>
    void Fields(Field& field);
};

}  // namespace dwellmix
