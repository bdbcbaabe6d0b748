/*
 * Adds to the home item what event boards need: replacement of unknown ids, animated icons, ovens
 * that start by themselves, seals and recipe slots. Most overrides do their own part and leave the
 * rest to ItemController. An ingredient that is dropped asks the other item for a slot, writes its
 * id there and has that item check its recipes, whereupon a match changes it into the target. The
 * slot checks rely on the config that SetUpData looks up.
 */
#include "events/board/item_event_controller.h"

#include "board/board_controller.h"
#include "board/ports.h"
#include "board/rules/item_stock.h"
#include "events/board/event_icons.h"
#include "events/board/event_info_detail_controller.h"
#include "events/data/event_data_manager.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr char kStandInID[] = "35_4_1";

}  // namespace

void ItemEventController::SetUpData(ItemRecord record) {
    if (!Board().GetItemDataBase(record->ID)) {
        LogWarning("The event has no item {}; it becomes {}", record->ID, kStandInID);
        // This needs the old InstanceID, so it comes before the record is overwritten. The
        // assignment goes through the pointer and changes the record in place.
        DataController::Instance().CheckCurrentUnlockChest(record->InstanceID);
        *record = IngameItemData(kStandInID, record->Point);
    }
    // The id is read here because the record is moved away in the call to the base set-up.
    const bool isRecipeItem = Board().RowOrBlank(record->ID).ItemType == ItemType::Recipe;
    itemType8Config_ = isRecipeItem ? EventData().GetType8Config(record->ID) : nullptr;
    ItemController::SetUpData(std::move(record));
}

void ItemEventController::SetIcon() {
    if (!HasAnimatedIcon(*itemDataBase)) {
        effects->RemoveSkeletonGraphic();
        Icon->sprite = StillIcon(*itemDataBase);
        return;
    }
    // The still sprite is cleared so that the skeleton alone makes up the icon. Its images are
    // newly spawned, so they are given the grey state that the icon already has.
    Icon->sprite = nullptr;
    effects->SpawnSkeletonGraphic(itemDataBase->IconID);
    for (Image* bone : effects->iconHolder->GetAllInChildren<Image>()) bone->grey = Icon->grey;
}

void ItemEventController::SetUpFreeItem() {
    // A locked oven starts its wait as soon as it is set up as a free item. One that is already
    // unlocking keeps its time stamp, so setting it up again does not restart the wait. The state
    // changes before ShowOven reads it.
    if (IsOven() && itemData->UnlockStart == UnlockState::Locked) {
        itemData->UnlockStart = UnlockState::Unlocking;
        itemData->DropItemTimeStamp = GameClock();
    }
    ShowOven();
    ItemController::SetUpFreeItem();
}

void ItemEventController::ShowOven() const {
    // The numeric value of UnlockStart picks the animation, so the order of that enum must match
    // the order of the skeleton's animations.
    if (IsOven()) effects->SkeletonGraphicPlayAnimation(int(itemData->UnlockStart));
}

void ItemEventController::CheckCanDropItem() {
    ShowOven();
    ItemController::CheckCanDropItem();
}

void ItemEventController::OnUnlocked() {
    if (IsOven()) {
        BoardCoach().ReCheckMergeTut();
        AudioController::Instance().PlaySoundGamePlay("sfx_oven_complete");
    }
    ItemController::OnUnlocked();
}

void ItemEventController::UnLockSealCarton() {
    const bool opensWide = itemData->ITEM_STATUS == ITEM_STATUS::SEAL_TO_NONE;
    // Only the two sealed states get past this point. An item that is already open is left alone
    // and its stock is not given twice.
    if (!opensWide && itemData->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON) return;
    if (itemDataBase->CanDropItem()) {
        GiveOneStack(*itemData, *itemDataBase, GameClock());
        itemData->DropItemPoint = itemDataBase->DropItemPoint;
    }
    if (DropsByItself(*itemDataBase)) {
        GiveOneSubTypeStack(*itemData, *itemDataBase, GameClock());
        itemData->SubTypeDropPoint = itemDataBase->SubTypeDropPoint;
    }
    if (!opensWide) return ItemController::UnLockSealCarton();

    // The status is cleared before the neighbours are opened, so a call that came back to this
    // item would stop at the check above.
    itemData->ITEM_STATUS = ITEM_STATUS::NONE;
    ReSetUpData();
    DOSpawnAnimation();
    UnLockNeighbours();
}

int ItemEventController::CanDropIntoType8(std::string_view id) {
    // This is asked of the recipe item, with the ingredient's id. Items without a config, and
    // recipe items still in a double bubble, accept nothing.
    if (!itemType8Config_ || itemData->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) return kNoSlot;
    return itemType8Config_->FreeSlotFor(itemData->Type8SlotIDs, id).value_or(kNoSlot);
}

void ItemEventController::DropOnto(IItem& other) {
    const int slot = itemData->IsFree() ? other.CanDropIntoType8(itemData->ID) : kNoSlot;
    slot == kNoSlot ? ItemController::DropOnto(other) : OnDropIntoItemType8(other, slot);
}

void ItemEventController::OnDropIntoItemType8(IItem& recipeItem, int slot) {
    // The id must be in its slot before CheckItemType8Slot compares the slots with the recipes.
    // This item is removed only after that, and the badge is checked once it is gone. A slot out
    // of range makes at() throw.
    RecipeSlots(*recipeItem.GetIngameItemData()).at(slot) = itemData->ID;
    recipeItem.CheckItemType8Slot();
    EventInfoDetailController::InPlay().SetAnimationSpawnType8(slot);
    OnRemove();
    TaskBadge().CheckNotification();
    BoardCoach().ReCheckMergeTut();
}

void ItemEventController::CheckItemType8Slot() {
    KillCanMergeAnimation();
    const auto* recipe = itemType8Config_ ? itemType8Config_->Match(itemData->Type8SlotIDs) : nullptr;
    if (recipe) Change2OtherItem(recipe->Target, true);
    OnReSelectItem();
}

void ItemEventController::UseConsumable() {
    if (itemDataBase->ItemTypeID != Chain::EventExperience) return ItemController::UseConsumable();
    // Item levels count from 1 and the table from 0, so a level 1 item takes entry 0. The false
    // leaves the HUD's level text as it is.
    EventData().AddEXPEvent(AtOrEmpty(ResourceHelper::ExpItem, itemData->GetItemLevel() - 1), false);
}

void ItemEventController::ReportTimeSkip() const {
    using Gateway = FirebaseServiceController;
    Gateway::FASetEvent(Board().GetFireBaseTrackString("booster_use"),
                        {{"source", Gateway::ConvertTaskID2Number(itemData->ID)},
                         {analytics::kParameterLevelName, EventData().GetCurrentTopTask()}});
}

}  // namespace dwellmix
