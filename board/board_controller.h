// What every merge board has: its cells and items, the hand and the selection, the reward queue and the tick.
// Its operations are in board_controller.cpp and board_controller_tick.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/holder.h"
#include "board/item.h"
#include "foundation/clock/global_timer.h"
#include "foundation/ports.h"
#include "foundation/records/game_data.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class InfoDetailController;
class ItemInQueueController;
class ListItemInfoPanelController;

/// Works on the saved lists themselves. A cell is free when no record has its point.
class BoardController : public Component, public IBoardInPlay, public ITimer {
public:
    /// In ticks.
    static constexpr int CHECK_CAN_MERGE_TIME = 5;
    static constexpr int CHECK_CAN_SAVE_DATA_TIME = 10;
    static constexpr int MaxX = kBoardRows;
    static constexpr int MaxY = kBoardColumns;

    /// The board of the scene in play; there must be one.
    static BoardController& InPlay();

    /// All that is seen of the board, as large as the screen. Buttons that come and go with the board belong below it.
    Ref<SceneObject> goGamePlay;
    Ref<SceneObject> itemHoldersContain;
    /// Where the reward queue's button appears, and where rewards fly to.
    Ref<SceneObject> tfInQueue;
    Ref<dwellmix::InfoDetailController> InfoDetailController;
    /// Outside `goGamePlay`: it also opens while the board is hidden.
    Ref<dwellmix::ListItemInfoPanelController> ListItemInfoPanelController;
    Template pfIem;
    Template pfInQueueItem;
    std::string BgMusic;

    /// In reading order.
    std::vector<Ref<IHolder>> ItemHolders;
    /// In the order in which they came.
    std::vector<Ref<IItem>> ItemControllers;
    Ref<IItem> CurrentMoveItem;
    Ref<IItem> CurrentSelectedItem;
    /// The hinted pair; the first is the one to drag.
    Ref<IItem> icCanMerge1, icCanMerge2;
    /// Null while the queue is empty.
    Ref<ItemInQueueController> goInQueue;

    // The save

    /// Binds the board to the main save or to an event's, and keeps that alive. Ignored once the board is built.
    void InitInGameData(std::shared_ptr<BoardSave> save);
    /// Builds the items the first time, brings them up to date every time, and selects nothing.
    virtual void InitGameBoard();
    bool IsInit() const override { return isInit_; }
    ItemRecords& IIDOnBoard() const { return save_->IIDOnBoard; }
    ItemRecords& ListItemInQueue() const { return save_->ListItemInQueue; }
    /// Takes the next scripted drop of a producer's chain and type, such as "1_2"; empty when there is none.
    std::string GetInitItemID(std::string_view rootID);
    /// The highest level reached in a chain, on any board. It is never lowered.
    int GetCurrentUnlockItemLevel(int chain) const;
    void SetCurrentUnlockItemLevel(int chain, int level);
    void SetCurrentUnlockItemLevel(std::string_view id);

    // What differs from board to board. As they stand, these serve the main save.

    virtual bool IsInGamePlay() const { return true; }
    /// Null for an id that the board's item table lacks.
    virtual const ItemDataBase* GetItemDataBase(std::string_view id) const;
    virtual bool TaskConditionContainItem(std::string_view id) const;
    virtual bool CanDropBubble() const;
    /// The name under which this board reports earnings and shows videos.
    virtual std::string GetFireBaseTrackString(std::string_view name) const { return std::string(name); }

    /// An item whose id the table lacks gets a blank row, with which it does nothing.
    const ItemDataBase& RowOrBlank(std::string_view id) const;

    // Finding. Each answers null when there is none.

    IHolder* GetItemHolder(Point point) const;
    IItem* GetItemController(std::string_view instanceID) const;
    /// Only a free item.
    IItem* GetItemControllerByItemID(std::string_view id) const;
    /// Never the cell at `point` itself, unless no other is free.
    IHolder* GetEmptyItemHolderNearest(Point point) const;
    IHolder* GetRandomEmptyItemHolder() const;
    bool IsFreeCell(const IHolder& cell) const;
    /// The cells that share a side with it; and those that share a side or a corner.
    std::vector<IHolder*> GetNeighbor10Point(Point point) const;
    std::vector<IHolder*> GetNeighborsPoint(Point point) const;
    int CountBubbleItem() const;
    /// `visit` may add and remove items; those that have left are skipped.
    void ForEachItem(const std::function<void(IItem&)>& visit) const;

    // Items coming and going

    /// Puts the record into an empty cell; its view flies there from a point of the world.
    virtual IItem& SpawnItemController(ItemRecord record, IHolder& cell, Vec2 position);
    /// The same with a new record. Does nothing for an empty id.
    void SpawnItemController(const std::string& id, IHolder& cell, Vec2 position, ITEM_STATUS status);
    void SpawnOnRandomCell(const std::string& id, Vec2 from) override;
    void DestroyItem(const ItemRecord& record) override;
    void AddIngameItemData(const ItemRecord& record);
    void RemoveIngameItemData(const ItemRecord& record);
    void RemoveItemController(const IItem& item);
    /// In a moment, has every item make its pending automatic drops.
    void CheckSubTypeDrop();
    void CheckItemOnBoardTask() override;
    void EnableAllChestCanOpen(bool canOpen) override;
    void OnUseItemSpeedUp(int seconds) const;

    // The reward queue

    void InitInQueueItem() override;
    void AddItemInQueue(ItemRecord record);
    void RemoveItemInQueue(const ItemRecord& record);

    // The hand and the selection

    bool GlobalMove() const { return globalMove_; }
    /// Drags are allowed again by themselves after a moment.
    void SetGlobalMove(bool allowed);
    /// Only hides the frame.
    void OnDeselectCurrentItem() const;
    /// Selects nothing, and empties the info bar.
    void ClearSelection();
    virtual void OnShowInfo(ItemRecord record);
    /// Only if the info bar shows this record.
    virtual void OnReShowInfo(const ItemRecord& record);
    virtual void ShowLisItemByItemTypeID(const std::string& id);

    // The merge hint

    virtual void CheckCanMerge();
    /// Stills the pair, which stays the pair.
    void KillCanMergeAnimation() const;
    void CheckKillCanMergeAnimation(const IItem& item) const;
    /// For an item that changes or leaves: if it was hinted, the search starts over.
    void ReSetCanMerge(const IItem& item);

    void OnCreate() override;
    /// Plays the music and joins the tick.
    void OnStart() override;
    void OnFocus(bool /*focused*/) override { ReturnDraggedItem(); }
    void OnPause(bool /*paused*/) override { ReturnDraggedItem(); }
    /// The hint, the periodic save and energy; also while the board is hidden.
    void OnTick() override;

protected:
    int CheckCanMergeTime = 2 * CHECK_CAN_MERGE_TIME;
    int CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;

    void ReturnDraggedItem() const;

private:
    IItem& AddView(const ItemRecord& record, IHolder& cell);
    void BuildItems();
    bool IsHinted(const IItem& item) const { return icCanMerge1 == &item || icCanMerge2 == &item; }
    void SavePeriodically();
    static void RegenerateEnergy();

    std::shared_ptr<BoardSave> save_ = std::make_shared<BoardSave>();
    /// Holds the levels reached, which all boards share.
    std::shared_ptr<GameData> mainSave_;
    /// Periodic saves since the last that was pushed to the cloud.
    int countPostData_ = 0;
    bool isInit_ = false;
    bool globalMove_ = true;
};

}  // namespace dwellmix
