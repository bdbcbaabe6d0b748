/*
 * Carries out what concerns the whole room by going through its furniture slots in order.
 * SetUpData has to come first, since it collects the slots that the other methods use. The slots
 * keep their own state; the room adds the staggered timing, the sequence that furnishes it again,
 * and a flag that holds back refreshes while the change-furniture mode is showing.
 */
#include "decoration/room/deco_room_controller.h"

#include "decoration/ports.h"
#include "decoration/room/room_plan.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/stage.h"

namespace dwellmix {
namespace {

/// The mode's buttons come and go one after another.
constexpr float kStaggerSeconds = 0.02F;
constexpr float kDefaultPieceSeconds = 0.4F;
constexpr float kOtherPieceSeconds = 0.2F;

}  // namespace

void DecoRoomController::SetUpData(DecoRoomData data) {
    Scenery->scale = Vec2{RoomScaleFor(Stage::Current().ScreenSize())};
    roomData = std::move(data);
    itemDecoControllers.clear();
    for (ItemDecoController* slot : Object().GetAllInChildren<ItemDecoController>()) {
        // A record for furniture that no task can unlock would keep the room unfinished for ever.
        const bool listed = roomData.GetFurnitureItem(slot->ID) != nullptr;
        // A slot without a record is hidden and left out of the list. Each slot in the list
        // therefore has a record, which ReSetItemDecoController dereferences without a test.
        slot->Object().SetActive(listed);
        listed ? itemDecoControllers.push_back(slot) : LogWarning("The catalogue has no furniture {}", slot->ID);
    }
    ReSetItemDecoController();
}

void DecoRoomController::ReSetItemDecoController() {
    // Setting up a slot brings back its select button, which the mode has hidden. The same test
    // applies when SetUpData calls this.
    if (isShowChangeFurnitureItem) return;
    for (ItemDecoController* slot : itemDecoControllers) slot->SetUpData(*roomData.GetFurnitureItem(slot->ID));
}

ItemDecoController* DecoRoomController::GetItemDecoControllerByID(std::string_view id) const {
    const auto found = std::ranges::find(itemDecoControllers, id, &ItemDecoController::ID);
    return found == itemDecoControllers.end() ? nullptr : *found;
}

bool DecoRoomController::IsUnlockAllItem() const {
    return std::ranges::all_of(itemDecoControllers, [](const ItemDecoController* slot) {
        // Compares by the order of the enum's values, so moving a state across unlockPanel changes
        // the answer. With no slots listed the answer is true.
        return slot->idcState >= ItemDecoControllerState::unlockPanel;
    });
}

ItemDecoController* DecoRoomController::GetCanUnlockItemDecoController() const {
    auto slots = itemDecoControllers;
    std::erase_if(slots, [](const auto* slot) { return slot->idcState != ItemDecoControllerState::canUnlock; });
    return slots.empty() ? nullptr : platform::Random().Pick(slots);
}

void DecoRoomController::ShowChangeFurnitureItem() {
    isShowChangeFurnitureItem = true;
    // The first slot starts at 0 s, the second at 0.02 s and the eleventh at 0.2 s.
    for (float order = 0; auto* slot : itemDecoControllers) slot->SetUpdataChangeFurniture(kStaggerSeconds * order++);
    DecorationHost().OnChangeFurnitureDesignBtn(false);
}

void DecoRoomController::HideChangeFurnitureItem() {
    isShowChangeFurnitureItem = false;
    for (float order = 0; auto* slot : itemDecoControllers) slot->HideChangeFurniture(kStaggerSeconds * order++);
    DecorationHost().OnChangeFurnitureDesignBtn(true);
}

void DecoRoomController::HideChangeFurnitureItem2(std::string_view IgnoreID) {
    for (ItemDecoController* slot : itemDecoControllers) {
        if (slot->ID != IgnoreID) slot->HideChangeFurniture2();
    }
}

void DecoRoomController::ActiveChangeFurnitureItemButton(bool active) {
    for (ItemDecoController* slot : itemDecoControllers) slot->ActiveaniChangeFurnitureBtn(active);
}

void DecoRoomController::PrepareCompleteRoomAnimation() {
    // Every slot loses its current picture here, but Furnish restores only those named in the two
    // lists. A piece in neither stays that way until the next refresh.
    for (auto* slot : itemDecoControllers) slot->PrepareCompleteAnimation(Contains(ConpleteDefault, slot->ID));
}

Routine DecoRoomController::Furnish() {
    co_await WaitFrames();
    for (const std::string& id : ConpleteDefault) {
        if (auto* slot = GetItemDecoControllerByID(id)) slot->DoCompleteAnimation();
        // The wait is taken even when the ID has no slot. Two default pieces and five others take
        // 2 × 0.4 + 5 × 0.2 = 1.8 s.
        co_await WaitSeconds(kDefaultPieceSeconds);
    }
    for (const std::string& id : CompleteOrderShowing) {
        if (auto* slot = GetItemDecoControllerByID(id)) slot->DoCompleteAnimation();
        co_await WaitSeconds(kOtherPieceSeconds);
    }
}

}  // namespace dwellmix
