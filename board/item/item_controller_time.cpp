#include <tuple>

#include "board/item/item_controller.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {
namespace {

/// What is left of a bubble that bursts.
constexpr char kBurstBubbleID[] = "20_4_2";

/// What the clock moves in an item's record.
using ClockedFields = std::tuple<int, int, double, int, double, int, UnlockState>;

ClockedFields FieldsOf(const IngameItemData& item) {
    return {item.Stack,        item.CurrentItemCandrop,   item.DropItemTimeStamp,
            item.StackSubType, item.SubTypeDropTimeStamp, item.CurrentSubTypeItemCandrop,
            item.UnlockStart};
}

/// Marks the save when the clock has moved the item's timers while it lived: a stock that has grown, a period that has
/// begun, a chest that has opened are changes like any other.
class ClockedChanges {
public:
    explicit ClockedChanges(ItemRecord item) : item_(std::move(item)), before_(FieldsOf(*item_)) {}
    ~ClockedChanges() {
        if (FieldsOf(*item_) != before_) DataController::Instance().MarkChanged();
    }
    ClockedChanges(const ClockedChanges&) = delete;
    ClockedChanges& operator=(const ClockedChanges&) = delete;

private:
    ItemRecord item_;
    ClockedFields before_;
};

}  // namespace

void ItemController::SetUpTimers() {
    const ClockedChanges changes(itemData);
    const bool dropsByItself = DropsByItself(*itemDataBase);
    if (dropsByItself || IsSource() || IsUnlocking(*itemData, *itemDataBase))
        GlobalTimer::Instance().SubcribeITimer(*this);
    if (dropsByItself) itemData->SetCurrentSubTypeItemCandrop(*itemDataBase, GameClock());

    const bool isStarted = IsUnlockable(*itemDataBase) && itemData->UnlockStart != UnlockState::Locked;
    if (IsSource() || isStarted) SetCurrentItemCandrop();
    if (isOnBoard_ && dropsByItself) CheckCanDropItem();
}

void ItemController::SetCurrentItemCandrop() {
    if (Source().SetCurrentItemCandrop()) CheckCanDropItem();
}

void ItemController::SetUpBubble() {
    ShowVideoSign();
    effects->PlayAnimationItemBubble();
    GlobalTimer::Instance().SubcribeITimer(*this);
    if (HasBubbleBurst()) Change2OtherItem(kBurstBubbleID);
}

bool ItemController::HasBubbleBurst() const {
    return itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE && !watchingAdsBubble_ &&
           GameClock() - itemData->BubbleTimeStamp >= kBubbleSeconds;
}

void ItemController::OnTick() {
    if (!isOnBoard_ || change_.IsRunning()) return;
    const ClockedChanges changes(itemData);
    if (HasBubbleBurst() && Board().IsInGamePlay()) {
        Change2OtherItem(kBurstBubbleID);
        AudioController::Instance().PlaySoundGamePlay("sfx_bubble_break");
    }
    if (!itemData->IsFree()) return;

    if (IsSource() && Source().OnTick()) CheckCanDropItem();
    if (isOnBoard_ && DropsByItself(*itemDataBase) && SubType().OnTick()) CheckCanDropItem();
    if (isOnBoard_ && IsUnlocking(*itemData, *itemDataBase)) {
        const double waited = GameClock() - itemData->DropItemTimeStamp;
        if (waited >= itemDataBase->StackRecharge) return OnUnlocked();
        // Short of its start only when the clock was set back, so a period of 0 shows as not begun.
        effects->ShowClock(itemDataBase->StackRecharge > 0 ? float(waited / itemDataBase->StackRecharge) : 0, false);
    }
}

void ItemController::OnUnlocked() {
    SetCurrentItemCandrop();
}

void ItemController::OnAddTime(int seconds) {
    if (SkipTime(*itemData, *itemDataBase, seconds)) effects->FlashItemEff(ITEM_EFFECT::effUseTimeSkip);
    OnTick();
}

void ItemController::CheckSubTypeDrop() {
    if (!itemData->IsFree() || !DropsByItself(*itemDataBase)) return;
    // With nothing pending it is done at once, and so leaves any wobble of a hint that it was part of.
    const bool hadPending = itemData->CurrentSubTypeItemCandrop > 0;
    if (!SubType().DropItem(Board(), Object().Position())) return;
    if (hadPending) Board().OnReShowInfo(itemData);
    KillCanMergeAnimation();
}

}  // namespace dwellmix
