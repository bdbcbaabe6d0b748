#include "board/item/item_controller.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {
namespace {

/// What is left of a bubble that bursts.
constexpr char kBurstBubbleID[] = "20_4_2";

}  // namespace

void ItemController::SetUpTimers() {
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
    if (HasBubbleBurst() && Board().IsInGamePlay()) {
        Change2OtherItem(kBurstBubbleID);
        AudioController::Instance().PlaySoundGamePlay("sfx_bubble_break");
    }
    if (!itemData->IsFree()) return;

    // A recharge that ends changes the record on the clock's say, with no tap to save it.
    if (IsSource() && Source().OnTick()) {
        DataController::Instance().MarkChanged();
        CheckCanDropItem();
    }
    if (isOnBoard_ && DropsByItself(*itemDataBase) && SubType().OnTick()) {
        DataController::Instance().MarkChanged();
        CheckCanDropItem();
    }
    if (isOnBoard_ && IsUnlocking(*itemData, *itemDataBase)) {
        const double waited = GameClock() - itemData->DropItemTimeStamp;
        if (waited >= itemDataBase->StackRecharge) return OnUnlocked();
        // Short of its start only when the clock was set back, so a period of 0 shows as not begun.
        effects->ShowClock(itemDataBase->StackRecharge > 0 ? float(waited / itemDataBase->StackRecharge) : 0, false);
    }
}

void ItemController::OnUnlocked() {
    SetCurrentItemCandrop();
    DataController::Instance().MarkChanged();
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
