// One item on a board. Its set-up and looks are in item_controller.cpp, and what a drag, a tap and time do to it in
// item_controller_drag.cpp, item_controller_tap.cpp and item_controller_time.cpp.
#pragma once

#include <string>
#include <vector>

#include "board/board_controller.h"
#include "board/item/effect_item_controller.h"
#include "board/item/item_timers.h"

namespace dwellmix {

class ItemController : public Component, public IItem, public ITimer, public IDragHandler, public IClickHandler {
public:
    Ref<Image> Icon;
    /// The bubble, cobweb or carton over the icon.
    Ref<Image> ImgEffect;
    Ref<SceneObject> bubbleFill, videoSign;
    Ref<EffectItemController> effects;
    Sprite bubbleSprite, cobwebSprite;
    std::vector<Sprite> cartonSprites;

    /// Joins the board of the scene in play, unless it has a board.
    void SetBoadController();
    const ItemDataBase& GetItemDataBase() const override { return *itemDataBase; }
    ItemRecord GetIngameItemData() const override { return itemData; }
    void SetUpData(ItemRecord record) override;
    void ReSetUpData() override;
    void OnRemove() override;
    void SetPoint(Point point) override { itemData->Point = point; }
    SceneObject& GetTransform() const override { return Object(); }
    ITimer& GetITimer() override { return *this; }
    /// At the end of the frame, a new record takes the place of its own. Does nothing while the board is hidden.
    void Change2OtherItem(const std::string& id, bool saveData = false);

    void OnReSelectItem() override;
    void OnSelectItem(bool irgnoreDOKill) override;
    void OnDeselectItem() override { effects->SetActiveSelecting(false); }
    void DropItemWhenClick() override;
    void CheckCanDropItem() override;
    void CheckSubTypeDrop() override;

    bool CanMove() const { return itemData->CanMove() && canTap_; }
    bool CanSwap() const override { return itemData->CanMove(); }
    bool CanMerge(std::string_view id) const override;
    bool IsMaxLevel() const override { return !itemDataBase->HasNextLevel(); }
    void SetPlaceHolderParent(IHolder* cell) override { placeHolderParent_ = cell; }
    IHolder* GetPlaceHolderParent() const override { return placeHolderParent_; }
    void RemovePlaceHolder() override;
    void SetIsDropInventory(bool isDropInventory) override { isDropInventory_ = isDropInventory; }
    void SetTranformParent(SceneObject& parent) override { Object().SetParent(parent); }
    void DoResetLocalPosition() override;
    void DoMoveToCenter(bool showEffect) override;
    void UnLockSealCarton() override;
    int CanDropIntoType8(std::string_view /*id*/) override { return kNoSlot; }
    void CheckItemType8Slot() override {}

    void CalculatePriority() override;
    int GetPriority() const override { return priority_; }
    void CheckTaskComplete() override;
    bool TaskRequired() const override { return effects->TaskRequired(); }
    void DOCanMergeAnimation() override { effects->PlayAnimationItemMergeOn(); }
    void KillCanMergeAnimation() override;
    void DOSpawnAnimation() override { effects->DOSpawnAnimation(); }
    void DoAddTimeAnimation(float percent) override { effects->ShowClock(percent, true); }
    void SetActiveItemEff(ITEM_EFFECT effect, bool active) override { effects->SetActiveItemEff(effect, active); }
    void SetEnableCanOpenChest(bool active) override;
    void DoPassvieTutorial() override;

    void SetWatchingAdsBubble(bool watching) override { watchingAdsBubble_ = watching; }
    void SetIgnoreByTutorial(bool ignore) override { ignoreByTutorial_ = ignore; }

    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnTick() override;
    void OnAddTime(int seconds) override;

protected:
    // What an item of another board may do differently.

    /// Of any item but a sealed one.
    virtual void SetIcon();
    /// The timers and marks of an item that is neither in a bubble, under a cobweb nor sealed.
    virtual void SetUpFreeItem();
    /// The drag has ended on a cell that holds `other`: merges with it, or pushes it aside.
    virtual void DropOnto(IItem& other);
    /// Pays what a currency or booster item is worth; it then leaves the board.
    virtual void UseConsumable();
    /// Tells analytics of an energy or time-skip item that was used, and of a drop that cost energy.
    virtual void ReportEnergyEarned(int amount) const;
    virtual void ReportTimeSkip() const;
    virtual void ReportEnergySpent() const;
    /// The wait of a chest or an oven is over.
    virtual void OnUnlocked();
    /// Whether a beginner is shown the tap hint, the first bubble and how to open a chest.
    virtual bool TeachesBeginner() const { return true; }

    BoardController& Board() const { return *board_; }
    /// Asks the same of each item that shares a side with this one.
    void UnLockNeighbours() const;

    ItemRecord itemData;
    const ItemDataBase* itemDataBase = nullptr;

private:
    Point Cell() const { return *itemData->Point; }
    bool IsSource() const { return itemData->IsFree() && itemDataBase->CanDropItem(); }
    bool IsInHand() const;
    ItemSourceController Source() const { return {*itemData, *itemDataBase, *effects}; }
    SubTypeController SubType() const { return {*itemData, *itemDataBase, *effects}; }

    void SetUpItemStatus();
    void ShowStock();
    void ShowVideoSign() const;

    void Lift(int sortingOrder, float scale);
    void Land();
    void DoEffSpawn(bool showEffect);
    /// Out of the hand and under a cell, wherever on the screen it is.
    void PutDown(IHolder& cell);
    void SettleInto(IHolder& cell);
    void OnMerge(IItem& other);
    void Swap(IItem& other);
    void DropIntoInventory();
    void CheckDropItemAfterMerge();
    void ReleaseBubble();
    IHolder* SpawnBubble(const std::string& id);

    void UseSelected();
    void TapUnlockable();

    void SetUpBubble();
    void SetUpTimers();
    bool HasBubbleBurst() const;
    void SetCurrentItemCandrop();
    /// Puts a new record in the place of its own.
    void Become(ItemRecord record);
    Routine BecomeAtEndOfFrame(std::string id, bool saveData);

    Ref<BoardController> board_;
    /// The cells on which the drag under way started and will land.
    Ref<IHolder> parentToReturnTo_, placeHolderParent_;
    Tween slide_;
    RoutineHandle change_;
    int priority_ = 0;
    /// A step of its set-up or of its tick can take it off the board.
    bool isOnBoard_ = false;
    bool isDropInventory_ = false;
    bool ignoreByTutorial_ = false;
    bool canTap_ = true;
    bool watchingAdsBubble_ = false;
};

}  // namespace dwellmix
