/*
 * ResetData lets the base class refresh the bar and then overrides it for recipe items, ovens and
 * cartoned items. itemType8Config_ marks whether a recipe item is on show, and the slot methods
 * lean on it. The saved slots of the item are the record and the slot views only mirror them, so a
 * change to one must be followed by SetType8Slot. Removing an ingredient empties its slot, turns
 * the ID into a new item and hands that to the board or the queue.
 */
#include "events/board/event_info_detail_controller.h"

#include <utility>

#include "events/board/event_icons.h"
#include "events/board/gameplay_event_controller.h"
#include "events/data/event_data_manager.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr int kVideoCooldown = 180;
/// How strongly an empty slot shows what it wants.
constexpr float kWantedAlpha = 0.45F;
constexpr float kSpawnEffectSeconds = 0.5F;

}  // namespace

// The cast is unchecked, so the board in play must have been built with this class as its info
// bar.
EventInfoDetailController& EventInfoDetailController::InPlay() {
    return static_cast<EventInfoDetailController&>(*GameplayEventController::Instance().InfoDetailController);
}

EventInfoDetailController::EventInfoDetailController() {
    policy = {.gemShop = ShopPage::EventGems,
              .videoCooldown = kVideoCooldown,
              .needsLoadedVideo = true,
              .reportsGemsSpent = false,
              .selectsFreedItem = false,
              .teachesBeginner = false};
}

void EventInfoDetailController::ResetData() {
    InfoDetailController::ResetData();
    // Chosen anew on each reset, so it falls back to null when another kind of item, or none, is
    // selected.
    itemType8Config_ = idb && idb->ItemType == ItemType::Recipe ? EventData().GetType8Config(iid->ID) : nullptr;
    ObjBackground->SetActive(!itemType8Config_);
    Type8Info->SetActive(itemType8Config_ != nullptr);
    if (!iid) return;

    if (itemType8Config_) ShowRecipeItem();
    if (idb->ItemType == ItemType::SelfUnlocking) ShowOven();
    // What is still in its carton is not yet the player's to sell or to hurry.
    if (iid->ITEM_STATUS == ITEM_STATUS::SEAL_TO_NONE) HideButtons();
    // Comes last so that the layout counts the parts shown and hidden above.
    Object().RebuildLayout();
}

void EventInfoDetailController::ShowRecipeItem() const {
    txtRecipeName->SetKey("name_" + iid->ID);
    txtRecipeDes->SetKey("des_" + iid->ID);
    for (int slot = 0; slot < kRecipeSlots; ++slot) {
        // The first slot is shown even if the table gives it no count; the others need a count
        // above zero.
        slots[slot].holder->SetActive(slot == 0 || itemType8Config_->GetSlotCount(slot) > 0);
        SetType8Slot(slot, RecipeSlots(*iid)[slot]);
    }
}

void EventInfoDetailController::ShowOven() const {
    BtnInfoDetail->SetActive(false);
    BtnInfoDetailDisable->SetActive(true);
    BtnSell->SetActive(false);
    BtnSell2->SetActive(false);
    // An oven's level only tells its recipes apart, so nothing is said of it.
    txtLevel->Object().Parent()->SetActive(false);
    txtInfoDes->SetKey(iid->UnlockStart == UnlockState::Unlocked ? "txt_oven_ready" : "des_" + iid->ID);
}

void EventInfoDetailController::SetType8Slot(int slot, const std::string& id) const {
    // Throws for a slot outside the array instead of reading past it.
    const SlotView& view = slots.at(slot);
    const bool isEmpty = id.empty();
    view.SlotsIcon->sprite =
        isEmpty ? GetIconType8SlotDefault(slot) : StillIcon(BoardController::InPlay().RowOrBlank(id));
    view.SlotsIcon->Object().alpha = isEmpty ? kWantedAlpha : 1;
    view.goWanted->SetActive(isEmpty);
    view.goFilled->SetActive(!isEmpty);
    view.BtnRemoveSlot->SetActive(!isEmpty);
}

Sprite EventInfoDetailController::GetIconType8SlotDefault(int slot) const {
    if (!itemType8Config_) return ResourceHelper::QuestionMask();
    if (Sprite named = ResourceHelper::FindIconSprite(itemType8Config_->SlotIcon(slot))) return named;
    // A table that names no picture, or one that is missing, still shows what the slot wants.
    const auto accepted = itemType8Config_->Accepted(slot);
    return ResourceHelper::GetIconSprite(accepted.empty() ? "" : accepted.front());
}

void EventInfoDetailController::SetAnimationSpawnType8(int slot) const {
    SceneObject& picture = slots.at(slot).SlotsIcon->Object();
    SceneObject& effect = *slots.at(slot).SpawnEffect;
    // Ends a pop still running before the scale is set to 0, since its steps would overwrite it.
    tween::Kill(picture);
    picture.scale = Vec2{0};
    // Grows past full size for 0.3 seconds and settles in 0.15, so the 0.45 in all ends just
    // before the effect is hidden at 0.5.
    Sequence(picture).Append(tween::Scale(picture, 1.2F, 0.3F)).Append(tween::Scale(picture, 1, 0.15F));
    effect.SetActive(true);
    ToolHelper::DelaySetActive(effect, false, kSpawnEffectSeconds);
    AudioController::Instance().PlaySoundGamePlay("sfx_spawn_manual");
}

void EventInfoDetailController::OnBtnRemoveSlotClick(int slot) {
    if (!itemType8Config_ || RecipeSlots(*iid).at(slot).empty()) return;
    // The exchange empties the saved slot as it takes the ID, so the ingredient does not stay in
    // the slot as well.
    const ItemRecord ingredient = NewItem(std::exchange(RecipeSlots(*iid)[slot], {}));
    SetType8Slot(slot, {});

    auto& board = BoardController::InPlay();
    IHolder* cell = board.GetRandomEmptyItemHolder();
    if (!cell) return board.AddItemInQueue(ingredient);
    board.SpawnItemController(ingredient, *cell, slots[slot].SlotsIcon->Object().Position());
}

void EventInfoDetailController::OnBtnInfoSlotClick(int slot) const {
    if (itemType8Config_) GameplayEventController::Instance().ShowListSlotItremRequired(iid->ID, slot);
}

}  // namespace dwellmix
