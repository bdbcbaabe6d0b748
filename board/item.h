// An item on a board, as boards, cells, the info bar and tutorials see it.
#pragma once

#include <string_view>

#include "board/item/item_effect.h"
#include "foundation/records/ingame_item_data.h"

namespace dwellmix {

class IHolder;
class ITimer;
class SceneObject;

/// Views are pooled and merges rebind them: to follow one item over time, keep its record and not its view.
class IItem {
public:
    static constexpr int kNoSlot = -1;

    virtual ~IItem() = default;

    // The record
    /// A blank row when the table lacks the id.
    virtual const ItemDataBase& GetItemDataBase() const = 0;
    virtual ItemRecord GetIngameItemData() const = 0;
    virtual void SetUpData(ItemRecord record) = 0;
    virtual void ReSetUpData() = 0;
    /// Takes record and view off the board.
    virtual void OnRemove() = 0;
    virtual void SetPoint(Point point) = 0;
    virtual SceneObject& GetTransform() const = 0;
    virtual ITimer& GetITimer() = 0;

    // Selecting and tapping
    virtual void OnReSelectItem() = 0;
    /// A tap: selects the item, or uses it when it is selected already. True lets its spawn animation play on.
    virtual void OnSelectItem(bool irgnoreDOKill) = 0;
    virtual void OnDeselectItem() = 0;
    virtual void DropItemWhenClick() = 0;
    /// Shows what it has in stock. A producer that is used up leaves the board or turns into another item.
    virtual void CheckCanDropItem() = 0;
    /// Makes its pending automatic drops.
    virtual void CheckSubTypeDrop() = 0;

    // Dragging and merging
    virtual bool CanSwap() const = 0;
    virtual bool CanMerge(std::string_view id) const = 0;
    virtual bool IsMaxLevel() const = 0;
    /// The cell on which the drag under way will land.
    virtual void SetPlaceHolderParent(IHolder* cell) = 0;
    virtual IHolder* GetPlaceHolderParent() const = 0;
    virtual void RemovePlaceHolder() = 0;
    virtual void SetIsDropInventory(bool isDropInventory) = 0;
    virtual void SetTranformParent(SceneObject& parent) = 0;
    /// Sends a dragged item back to its cell.
    virtual void DoResetLocalPosition() = 0;
    virtual void DoMoveToCenter(bool showEffect) = 0;
    /// There was a merge next to it.
    virtual void UnLockSealCarton() = 0;
    /// The slot of this recipe item that would take an item of that id, or `kNoSlot`.
    virtual int CanDropIntoType8(std::string_view id) = 0;
    virtual void CheckItemType8Slot() = 0;

    // Hints and marks
    virtual void CalculatePriority() = 0;
    virtual int GetPriority() const = 0;
    virtual void CheckTaskComplete() = 0;
    virtual bool TaskRequired() const = 0;
    virtual void DOCanMergeAnimation() = 0;
    virtual void KillCanMergeAnimation() = 0;
    virtual void DOSpawnAnimation() = 0;
    /// Runs the clock on to a share of its period, or to `kFullSubTypeClock`.
    virtual void DoAddTimeAnimation(float percent) = 0;
    virtual void SetActiveItemEff(ITEM_EFFECT effect, bool active) = 0;
    virtual void SetEnableCanOpenChest(bool active) = 0;
    virtual void DoPassvieTutorial() = 0;

    /// Meanwhile the bubble does not burst.
    virtual void SetWatchingAdsBubble(bool watching) = 0;
    /// Meanwhile it ignores drags and taps.
    virtual void SetIgnoreByTutorial(bool ignore) = 0;
};

}  // namespace dwellmix
