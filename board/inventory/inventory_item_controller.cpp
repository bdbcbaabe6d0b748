/*
 * Fills the inventory's cells and passes their clicks to the `InventoryPanelController` above
 * them, or to the board for item details.
 */
#include "board/inventory/inventory_item_controller.h"

#include "board/board_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/widgets/display_item.h"

namespace dwellmix {

void InventoryItemController::SetUpData(const std::string& id) {
    Object().Get<DisplayItem>()->SetUpData(ResourceHelper::GetIconSprite(id), {});
}

// Without a cobweb object the material is left alone, too.
void InventoryItemController::SetUpData(const std::string& id, bool showCobweeb) {
    SetUpData(id);
    if (!Cobweeb) return;
    Cobweeb->SetActive(showCobweeb);
    Object().Get<DisplayItem>()->SetMaterial(showCobweeb);
}

// Both click handlers use the record kept here; a cell filled by id alone has none.
void InventoryItemController::SetUpData(ItemRecord record) {
    iid_ = std::move(record);
    SetUpData(iid_->ID);
}

void InventoryItemController::OnItemClick() {
    // The cell goes only if the panel accepts the click. Nothing may use the cell after that.
    if (Object().GetInParent<InventoryPanelController>()->OnItemClick(iid_)) Object().Destroy();
}

void InventoryItemController::OnBtnInfoClick() {
    BoardController::InPlay().ShowLisItemByItemTypeID(iid_->ID);
}

void InventoryItemBuySlotController::SetUpData(const std::string& cost) {
    if (coin) coin->SetActive(cost != "0");
    // The cost is compared as text, so only exactly "0" counts as free.
    if (cost == "0") {
        txtCost->SetSource([] { return TranslateOr("txt_free", "Free"); });
    } else {
        txtCost->SetText(cost);
    }
}

void InventoryItemBuySlotController::OnItemClick() {
    Object().GetInParent<InventoryPanelController>()->OnBuySlot();
}

}  // namespace dwellmix
