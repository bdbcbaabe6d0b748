// What a timed event and the season event share: the saved record, the tables, tasks, level and reward queue.
// Its operations are in base_event_data_controller.cpp and base_event_data_controller_tasks.cpp.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "events/data/recipes.h"
#include "foundation/clock/global_timer.h"
#include "foundation/store/table.h"
#include "foundation/store/task_book.h"

namespace dwellmix {

struct EventTableSources;

/// Lookups give null for what a table lacks. Rows stay good until an event of another number is bound.
class BaseEventDataController : public Component, public TaskBook, public ITimer {
public:
    /// The very record of the save. Never null: while the save has none, it is a blank whose `EventID` is 0.
    std::shared_ptr<dwellmix::GameDataEvent> GameDataEvent = std::make_shared<dwellmix::GameDataEvent>();
    ItemTable ItemDataBases;
    std::vector<ItemType8Config> ItemType8Configs;
    TaskTable ListGameEventTasksData;
    LevelTable PlayerLevelDatas;

    // The record and its tables

    /// Binds the record of the save that is loaded, and joins the tick.
    virtual void SetUpData();
    /// Reads the bound event's tables, unless they are those held.
    void LoadDataDefault();
    int EventID() const { return GameDataEvent->EventID; }
    /// `baseString` as the name of an analytics source or a video within this event.
    std::string GetFireBaseTrackString(std::string_view baseString) const;

    const ItemDataBase* GetItemDataBase(std::string_view id) const { return ItemDataBases.Find(id); }
    const PlayerLevelData* GetPlayerEventLevelData(int level) const { return PlayerLevelDatas.Find(level); }
    const ItemType8Config* GetType8Config(std::string_view itemID) const;
    std::span<const std::string> ListSlotItremType8Required(std::string_view itemID, int slot) const;
    /// The recipes that lead to a product.
    std::vector<ItemType8Receipt> GetReceipts(std::string_view itemID) const;

    // Tasks

    /// A task that offers a choice of items comes with its choice made, which is saved until the task is finished.
    const GameTask* GetGameTaskData(std::string_view id);
    KeyValues GetItemRandomConditionTask(std::string_view taskID) const;
    /// The id of the first current task, or "no_task".
    std::string GetCurrentTopTask() const;
    void ReSetListGameCurrentTasks() { ListCurrentTasks(); }
    /// Starts every task whose prerequisites are done. Repeatable ones come only by another's `TaskUnlock`.
    void ReCheckGameTask();
    void AddGameDataCurrentTask(const std::string& taskID) override;
    /// Takes the task's items, starts those that follow it, saves, and has the HUD pay it. Skips one that is not ready.
    virtual void OnFinishTask(const GameTask& gameTask);
    /// Whether what waits for that task is switched on.
    virtual bool GetIsTaskComplete(std::string_view /*taskID*/) const { return true; }

    // Level

    int LevelEvent() const { return GameDataEvent->Level; }
    int EXPEvent() const { return GameDataEvent->EXP; }
    void SetLevelEvent(int value) { GameDataEvent->Level = value; }
    void SetEXPEvent(int value) { GameDataEvent->EXP = value; }
    /// 1 when it can, 0 when experience is short, and -1 beyond the last level.
    int CanLevelUpEvent() const;
    /// Gains one level at most; the surplus waits for the next call.
    void AddEXPEvent(int value, bool updateUI);

    // Reward queue and shop

    /// `autoInit` has the event board show it.
    void AddItemInQueue(ItemRecord record, bool autoInit);
    void RemoveItemInQueue(ItemRecord record);
    int GetIAPShopSlot(int slot) const { return GameDataEvent->GetIAPShopSlot(slot); }
    void SetIAPShopSlot(int slot, int value) { GameDataEvent->SetIAPShopSlot(slot, value); }
    void AddIAPShopSlot(int slot) { GameDataEvent->AddIAPShopSlot(slot); }

    void OnTick() override {}

protected:
    /// Where the save keeps this kind of event.
    virtual std::shared_ptr<dwellmix::GameDataEvent>& SavedRecord() const = 0;
    virtual EventTableSources TableSources() const = 0;

    void Bind();
    /// Puts a blank record in place of the saved one, and binds it.
    void Discard();
    /// The same, and then fills the record for the event's first day.
    void Begin(int eventID);
    void Enter(const std::string& bundle, const std::string& scene);

private:
    BoardSave& Progress() const override { return *GameDataEvent; }
    int TaskLevel() const override { return LevelEvent(); }
    IBoardInPlay& TaskBoard() const override;
    const GameTask* ResolveTask(std::string_view id) override { return GetGameTaskData(id); }
    std::string TrackingName(const std::string& taskID) const override { return "ta_event_" + taskID; }

    /// The number of the event whose tables are held.
    int tablesOf_ = 0;
    /// By id, the tasks that offer a choice, each with its latest one.
    std::map<std::string, GameTask> chosenTasks_;
};

}  // namespace dwellmix
