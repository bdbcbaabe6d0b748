/*
 * Handles an item dropped on the inventory's button by flagging the dragged item, playing a sound
 * and flashing briefly.
 */
#include "board/inventory/inventory_holder.h"

#include "board/board_controller.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/localisation.h"

namespace dwellmix {
namespace {

constexpr float kFlashSeconds = 0.5F;

}  // namespace

void InventoryHolder::OnDrop(const PointerEvent& /*event*/) {
    IItem* dragged = BoardController::InPlay().CurrentMoveItem;
    if (!dragged) return;
    // Comes before the test for a free item, so a full inventory is reported whichever item is
    // dropped.
    if (!DataController::Instance().CanPutItemInInventory()) {
        return Hud().ShowInGameNotification(Translate("txt_inventory_no_slot"));
    }
    // An item that is not free is refused without a message.
    if (!dragged->GetIngameItemData()->IsFree()) return;
    AudioController::Instance().PlaySoundGamePlay("sfx_spawn_manual");
    dragged->SetIsDropInventory(true);
    effect->SetActive(true);
    ToolHelper::DelaySetActive(*effect, false, kFlashSeconds);
}

}  // namespace dwellmix
