/*
 * Turns taps into selection and use. The first tap on an item selects it, and a tap on the
 * selected item uses it if it is free: a consumable pays out and goes, a source or an open chest
 * drops an item. Each drop runs from `DropItemWhenClick` into `CheckCanDropItem`, which redraws
 * the marks and replaces or removes an item that has run out. Tutorials hook in along the way and
 * share the coach's `ChestClickAmount`.
 */
#include <fmt/format.h>

#include "board/board_milestones.h"
#include "board/info/info_detail_controller.h"
#include "board/item/item_controller.h"
#include "board/ports.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "platform/log.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

// Compared for equality, so the arrow comes on the sixth tap in a row and not again on the
// seventh.
constexpr int kChestTapsBeforeArrow = 6;
constexpr Vec2 kArrowOffset{0, 0.33F * kWorldUnit};
constexpr float kArrowRotation = 0;

void Play(std::string_view sound) {
    AudioController::Instance().PlaySoundGamePlay(sound);
}

}  // namespace

void ItemController::OnPointerClick(const PointerEvent& /*event*/) {
    // `canTap_` is false while the item slides to its cell.
    if (!ignoreByTutorial_ && itemData->CanTap() && canTap_) OnSelectItem(false);
}

void ItemController::OnSelectItem(bool irgnoreDOKill) {
    if (!isOnBoard_) return;
    effects->DOSelectAnimation(irgnoreDOKill);
    BoardCoach().DeAcvitePassiveTutorial(false);
    const bool isPlain = itemData->IsFree() && itemDataBase->ItemType == ItemType::Plain;
    // Offered before the selection is looked at, so either a first or a repeated tap can bring it
    // up until the tutorial is done.
    if (isPlain && Board().IsInGamePlay() && !DataController::Instance().IsDoneTutorial(BoardStep::Selling)) {
        BoardCoach().SellItemTutorial();
    }
    if (Board().CurrentSelectedItem != this) {
        OnReSelectItem();
        ShowVideoSign();
    } else if (itemData->IsFree()) {
        // An item that is not free can be selected, but a second tap does nothing more.
        UseSelected();
    }
}

void ItemController::UseSelected() {
    // Has to come before the reset below, because `TapUnlockable` keeps the count itself.
    if (IsUnlockable(*itemDataBase)) return TapUnlockable();
    BoardCoach().ChestClickAmount = 0;
    if (itemDataBase->ItemType == ItemType::Consumable) {
        UseConsumable();
        OnRemove();
        // The removal has freed a cell, which a neighbour with pending automatic drops may now
        // fill.
        Board().CheckSubTypeDrop();
    } else if (IsSource()) {
        // With nothing in stock the tap still refreshes the display, and may turn the item into
        // its last one.
        itemData->CurrentItemCandrop > 0 ? DropItemWhenClick() : CheckCanDropItem();
    }
}

void ItemController::TapUnlockable() {
    auto& coach = BoardCoach();
    // Counts only for a beginner, on a locked chest, while no other chest is being unlocked.
    // Otherwise the count falls to 0: five such taps and then one on an open chest start it over.
    const bool couldStart = TeachesBeginner() && itemData->UnlockStart == UnlockState::Locked &&
                            DataController::Instance().GetGameData().CurrentUnlockChest.empty();
    coach.ChestClickAmount = couldStart ? coach.ChestClickAmount + 1 : 0;
    if (coach.ChestClickAmount == kChestTapsBeforeArrow) {
        const Vec2 button = Board().InfoDetailController->BtnOpenChest->Position();
        coach.ActivePassiveArrow(button + kArrowOffset, kArrowRotation, true);
    }
    // A locked or opening chest drops nothing.
    if (itemData->UnlockStart == UnlockState::Unlocked && itemData->CurrentItemCandrop > 0) DropItemWhenClick();
}

void ItemController::UseConsumable() {
    const int amount = ResourceHelper::AmountOf(itemData->ID);
    // Without an amount there is no reward, sound or tracking.
    if (amount == 0) return;
    const Vec2 from = Object().Position();
    // A type outside these five chains passes through without effect.
    switch (itemDataBase->ItemTypeID) {
        case Chain::Coins:
            Hud().SpawnRewardCoin(amount, from, true);
            Play("sfx_collect_coins");
            FirebaseServiceController::EarnGold(Board().GetFireBaseTrackString("coin_earn_item_use"), amount);
            break;
        case Chain::Energy:
            Hud().SpawnRewardEnergy(amount, from, true);
            Play("sfx_collect_energy");
            ReportEnergyEarned(amount);
            break;
        case Chain::TimeSkip:
            Board().OnUseItemSpeedUp(amount);
            Play("sfx_activate_timeskip");
            ReportTimeSkip();
            break;
        case Chain::Gems:
            Hud().SpawnRewardGem(amount, from, true);
            Play("sfx_collect_gems");
            FirebaseServiceController::EarnGem(Board().GetFireBaseTrackString("gem_earn_item_use"), amount);
            break;
        case Chain::Experience:
            Hud().SpawnRewardEXP(amount, from, true);
            Play("sfx_collect_experience");
            break;
    }
}

void ItemController::ReportEnergyEarned(int amount) const {
    FirebaseServiceController::FASetEvent("earn_energy", {{"source", "item"}, {"amount", amount}});
}

void ItemController::ReportTimeSkip() const {
    FirebaseServiceController::TrackingBooster("TimeSkip", LastPlayedTask());
}

// The amount matches the single point of energy that `DropItemWhenClick` takes for a drop.
void ItemController::ReportEnergySpent() const {
    FirebaseServiceController::FASetEvent("spend_energ", {{"source", itemDataBase->ItemTypeID}, {"amount", 1}});
}

void ItemController::DropItemWhenClick() {
    // Looked for before energy is touched, so a tap on a full board costs nothing.
    IHolder* cell = Board().GetEmptyItemHolderNearest(Cell());
    if (!cell) return LogInfo("DropItemWhenClick no slot");
    if (DropCostsEnergy(*itemDataBase)) {
        auto& data = DataController::Instance();
        // Returns before the stock is lowered, so the drop is still there once there is energy.
        if (data.Energy() <= 0) return Hud().ShowBuyEnergy();
        data.AddEnergy(-1, true);
        ReportEnergySpent();
    }
    Play("sfx_spawn_manual");
    // Counts down first and then tests: 3 becomes 2 and `Stack` is 1, while 1 becomes 0 and
    // `Stack` is 0. At 0 the source's `OnTick` shows the recharge clock.
    itemData->Stack = --itemData->CurrentItemCandrop != 0 ? 1 : 0;

    // An ID that the board has for this type and kind goes before the random choice, which is made
    // only when this one is empty.
    std::string id = Board().GetInitItemID(fmt::format("{}_{}", itemDataBase->ItemTypeID, int(itemDataBase->ItemType)));
    if (id.empty()) id = itemData->GetItemCanDropID(*itemDataBase, platform::Random());
    const bool isDusty = itemData->GetItemType() == ItemType::CobwebProducer;
    Board().SpawnItemController(id, *cell, Object().Position(), isDusty ? ITEM_STATUS::COBWEBBED : ITEM_STATUS::NONE);
    // After the countdown, since this drop may have been the last and the item may have to change.
    CheckCanDropItem();
    BoardCoach().ReCheckMergeTut();
}

void ItemController::CheckCanDropItem() {
    Board().OnReShowInfo(itemData);
    ShowStock();
    // While there is stock the item keeps its form, and only the hint is considered.
    if (itemData->CurrentItemCandrop > 0) return DoPassvieTutorial();

    const std::string& lastID = itemDataBase->DropItemLastID;
    // The change waits for both stocks. An item with no tapped drops left but automatic ones
    // pending stays as it is, as does one without a last ID.
    if (itemData->CurrentItemCandrop < 0 || itemData->CurrentSubTypeItemCandrop > 0 || lastID.empty()) return;
    // This ID stands for no item: the source is removed instead of changed.
    if (lastID == kVanishItemID) {
        OnRemove();
        Board().CheckSubTypeDrop();
    } else {
        Change2OtherItem(lastID);
        OnReSelectItem();
    }
}

void ItemController::ShowStock() {
    const bool hasDrops = itemData->CurrentItemCandrop > 0;
    const bool hasSubTypeDrops = itemData->CurrentSubTypeItemCandrop > 0;
    const ItemType type = itemDataBase->ItemType;
    const bool isBox = type != ItemType::TimedProducer && type != ItemType::Consumable;
    const bool needsHint = TeachesBeginner() && !ResourceHelper::IsDoneTask0_1_12();

    // Either stock hides the clock; a later tick shows it again when it is due.
    if (hasDrops || hasSubTypeDrops) effects->HideClock();
    effects->SetActiveItemEff(ITEM_EFFECT::effChestCanDrop, hasDrops && isBox);
    // Independent of the box glow above, so a source that costs energy can show both.
    effects->SetActiveItemEff(ITEM_EFFECT::effCanDrop, hasDrops && DropCostsEnergy(*itemDataBase));
    effects->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, hasSubTypeDrops);
    effects->SetActiveItemEff(ITEM_EFFECT::goTapMe, hasDrops && needsHint);
    KillCanMergeAnimation();
}

void ItemController::DoPassvieTutorial() {
    if (!Board().IsInGamePlay() || ResourceHelper::IsDoneTask0_1_4() || itemData->CurrentItemCandrop <= 0) return;
    if (!DataController::Instance().IsDoneTutorial(BoardStep::ProducerHand)) return;
    // The hand is tied to the `InstanceID`, by which `OnBeginDrag` recognises it and dismisses it
    // when this item is picked up.
    BoardCoach().AcvitePassiveHand(Board().GetItemHolder(Cell())->GetPosition(), itemData->InstanceID);
}

}  // namespace dwellmix
