// The owner of the main tables and of the one save in memory, through which every floor reads and changes progress.
// Its operations are in data_controller.cpp, data_controller_loading.cpp and data_controller_tasks.cpp.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/game_data.h"
#include "foundation/store/house_catalogue.h"
#include "foundation/store/table.h"
#include "foundation/store/task_book.h"
#include "foundation/toolkit/manager.h"
#include "platform/json.h"
#include "platform/scene/signal.h"

namespace dwellmix {

/// One rule saves every change: a change to the save marks it, and the end of the frame writes the file, locally and
/// before the other stores of that frame, when the marked save differs from it. The operations here mark the save
/// themselves; whoever changes the record directly calls `MarkChanged`. Lookups give null for what a table lacks.
class DataController : public Manager<DataController>, public TaskBook {
public:
    // The tables, built once a run: pointers to their rows stay good.
    ItemTable ItemDataBases;
    TaskTable ListGameTasksData;
    ChainTable ListInfoMaxLevel;
    LevelTable PlayerLevelDatas;
    dwellmix::DoubleBubbleConfig DoubleBubbleConfig;
    VersionApp version;
    Packs PacksIAPData;
    /// The prices of further inventory slots.
    std::vector<int> BuySlotInventory;
    std::vector<ShopItemConfig> ShopItemConfigs;
    HouseCatalogue Catalogue;
    bool IsPrepareData = false;

    bool CanDropBubble = false;
    /// Room bundles that the next scene switch loads before the home screen opens.
    std::vector<std::string> ListPrepareDownloadBundle;

    /// `LoadData` has put a save in place, maybe instead of another, and is about to open a scene.
    Signal<> SaveLoaded;
    /// The save in memory has reached the file.
    Signal<> SaveWritten;
    /// The end of a frame, once the save is on disk if it had changed: the stores that follow it write theirs now.
    /// While the file is behind the game, it waits for a write that succeeds.
    Signal<> FrameSaved;
    /// A task has moved to the done ones and those that follow it are current; the game is about to be saved.
    Signal<const GameTask&> TaskMarkedDone;
    /// The last thing that finishing a task does.
    Signal<const GameTask&> TaskFinished;

    // Loading and saving

    /// At the start and after a login: loads the save, then opens "GamePlay" when logged in and else "Login".
    void LoadData();
    void PrepareGameData();
    void LoadVersiondata();
    /// A missing save starts a new game. So does an unreadable one, which is set aside and never overwritten.
    void LoadLocalData();
    /// Starts a new game, which loading then writes.
    void ResetData();
    void AddDefaultItemInInventory();
    /// Writes at once. A failure is logged and leaves the old file whole. `postData` also pushes the cloud copy, unless
    /// a login's overlay is up.
    void SaveData(bool postData);
    /// Makes the record the save and writes it as it is.
    void SaveData(GameData record);
    /// Writes the save as it is, with no new `SaveTime`, and gives the JSON that it wrote, or would have written, which
    /// stands until the next write.
    std::string_view WriteSaveFile();
    /// Has the end of this frame look for changes and write them. So does every frame in which the player let go of
    /// the pointer, whatever the tap or drop changed.
    void MarkChanged() { changed_ = true; }
    /// The game calls it once the frame's work is done: the save as it stands then is what a kill leaves on disk.
    /// Nothing is written before the first load, and nothing is pushed.
    void SaveAtFrameEnd();
    /// The last write of the save failed, so the file holds less than the game has given.
    bool IsSaveBehind() const { return saveBehind_; }

    GameData& GetGameData() const { return *gameData_; }
    /// For whoever holds on to the save's lists: a login can replace the save under a live scene.
    std::shared_ptr<GameData> ShareGameData() const { return gameData_; }
    void SaveUserID(std::string id) {
        gameData_->userID = std::move(id);
        MarkChanged();
    }

    // Currencies and progress. Sums stop at the limits of an int; negative amounts spend.

    int Level() const { return gameData_->Level; }
    int EXP() const { return gameData_->EXP; }
    int Gold() const { return gameData_->Gold; }
    int Gem() const { return gameData_->Gem; }
    int Energy() const { return gameData_->Energy; }
    void SetLevel(int value) { Change(gameData_->Level, value); }
    void SetEXP(int value) { Change(gameData_->EXP, value); }
    void SetGold(int value) { Change(gameData_->Gold, value); }
    void SetGem(int value) { Change(gameData_->Gem, value); }
    /// Leaving the maximum starts the regeneration period.
    void SetEnergy(int value);
    void AddEnergy(int value, bool updateUI);
    void AddGold(int value, bool updateUI);
    void AddGem(int value, bool updateUI);
    /// Never goes below 0.
    void AddEXP(int value, bool updateUI);
    /// The row whose threshold the player is working toward; null at the table's last level and beyond it.
    const PlayerLevelData* GetLevelToPass() const;
    bool CanLevelUp() const;

    // Tables

    const ItemDataBase* GetItemDataBase(std::string_view id) const { return ItemDataBases.Find(id); }
    const KeyValueMaxLevel* GetInfoMaxLevel(int chain) const { return ListInfoMaxLevel.Find(chain); }
    const PlayerLevelData* GetPlayerLevelData(int level) const { return PlayerLevelDatas.Find(level); }
    /// False when an update is available.
    bool CheckVersion() const;
    /// Whether this device shows the developer panel.
    bool CheckCheat() const;
    /// For the rules of `IAPData`.
    ShopSupply GetShopSupply() const;

    // The main board, where only free items count, and the stores

    int CountItemOnBoard(std::string_view id) const { return CountItem(id); }

    bool CanPutItemInInventory() const { return std::ssize(gameData_->IIDInInventory) < gameData_->InventorySlot; }
    /// Keeps the inventory in order of chain and level.
    void AddItemInventory(ItemRecord record);
    void RemoveItemInventory(ItemRecord record) {
        std::erase(gameData_->IIDInInventory, record);
        MarkChanged();
    }
    /// `autoInit` has the main board show it.
    void AddItemInQueue(ItemRecord record, bool autoInit);
    void RemoveItemInQueue(ItemRecord record);

    void CheckCanDropBubble();
    /// Empty for no chest.
    void SetCurrentUnlockChest(std::string instanceID);
    /// For a chest that leaves the board: if it was the one unlocking, the others may now start.
    void CheckCurrentUnlockChest(std::string_view instanceID);

    // Houses and rooms. A record that is missing is made from the catalogue.

    InGameDecoHouse& GetInGameDecoHouse(int id);
    InGameDecoRoom& GetInGameDecoRoom(std::string_view roomID);
    /// Shows a style, counts it as unlocked, and saves.
    void SetFurnitureStatus(InGameDecoRoom& room, std::string_view furnitureID, int state);
    bool IsUnlockHouse(int id) const { return Contains(gameData_->ListUnlockApartment, HouseIdText(id)); }
    bool IsUnlockRoom(std::string_view id) const { return Contains(gameData_->ListUnlockRoom, id); }
    void AddUnlockApartment(std::string_view id) {
        if (AddOnce(gameData_->ListUnlockApartment, id)) MarkChanged();
    }
    void AddUnlockRoom(std::string_view id) {
        if (AddOnce(gameData_->ListUnlockRoom, id)) MarkChanged();
    }

    // Tutorial steps

    bool IsDoneTutorial(std::string_view id) const { return Contains(gameData_->Tutorials, id); }
    /// Saves when the step is new.
    void AddDoneTutorial(std::string_view id);

    // Tasks

    const GameTask* GetGameTaskData(std::string_view id) const { return ListGameTasksData.Find(id); }
    void ReSetListGameCurrentTasks();
    /// Starts every task whose prerequisites are done.
    void ReCheckGameTask();
    void AddGameDataCurrentTask(const std::string& taskID) override;
    /// Takes the task's items, starts those that follow it, and saves. It pays no rewards, and skips a task that is
    /// done.
    void OnFinishTask(const GameTask& task);

    /// By the apartment's number as text: all tasks of the table, and those that are done.
    std::map<std::string, int> CountTaskByApartment() const;
    std::map<std::string, int> CountTaskInGameByApartment() const;

private:
    BoardSave& Progress() const override { return *gameData_; }
    int TaskLevel() const override { return Level(); }
    IBoardInPlay& TaskBoard() const override;
    const GameTask* ResolveTask(std::string_view id) override { return GetGameTaskData(id); }
    std::string TrackingName(const std::string& taskID) const override { return "ta_" + taskID; }

    bool ReadSaveFile();
    /// Takes the JSON and the image of the save as the file now holds them, from the last where its items are
    /// unchanged.
    void RememberWritten();
    /// Whether the save in memory would write another text than the file was last given or read from.
    bool DiffersFromFile();
    /// False while an unreadable save still lies where the next one would go.
    bool SetUnreadableSaveAside();
    /// `WriteSaveFile` with the game clock as its `SaveTime`: a save of play, which a login compares.
    std::string_view WriteStampedSave();
    void ResumeSave();
    void QueueRoomsOfCurrentTasks();
    void Change(int& field, int value) {
        field = value;
        MarkChanged();
    }
    void ReportFinished(const GameTask& task) const;
    /// With the task: the room opens, and its gift is owed until the player takes it.
    void OpenRoomOf(const GameTask& task);

    std::shared_ptr<GameData> gameData_ = std::make_shared<GameData>();
    bool saveIsUnreadable_ = false;
    bool changed_ = false;
    bool saveBehind_ = false;
    /// The JSON and the image of the record that the file was last given or read from, once `hasWritten_`.
    JsonRewrite written_;
    bool hasWritten_ = false;
    /// How many presses that a handler heard had ended at the last end of a frame.
    int pressesSeen_ = 0;
};

}  // namespace dwellmix
