/*
 * Rebuilds the slot list from the save when the popup opens or a slot is bought: stored items,
 * then empty slots, then one cell that sells the next slot. Taking an item out patches the list in
 * place, so the count and the buy cell's position are brought up to date there. What is stored
 * lives in the save, while the panel keeps just the buy cell and its price.
 */
#include "board/inventory/inventory_panel_controller.h"

#include <fmt/format.h>

#include "board/board_controller.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/rules/item_stock.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {

void InventoryPanelController::OnShow() {
    view->Show();
    SetUpData();
}

void InventoryPanelController::OnHide() {
    view->Hide();
}

void InventoryPanelController::SetUpData() {
    const auto& data = DataController::Instance();
    const GameData& save = data.GetGameData();
    TaskContent->DestroyChildren();
    for (const ItemRecord& record : save.IIDInInventory) {
        Instantiate(pfItemInventory, *TaskContent).Get<InventoryItemController>()->SetUpData(record);
    }
    // With 5 items and 8 slots this adds three empty cells, for slots 5, 6 and 7.
    for (auto slot = std::ssize(save.IIDInInventory); slot < std::min(save.InventorySlot, kMaxSlots); ++slot) {
        Instantiate(pfItemInventoryEmpty, *TaskContent);
    }
    ShowUsed();

    // Cleared before the early return: the old cell was among the children destroyed above, and
    // OnItemClick tests this reference.
    buyCell_ = nullptr;
    const auto pricedSlots = std::min<std::ptrdiff_t>(kMaxSlots, std::ssize(data.BuySlotInventory));
    if (save.InventorySlot >= pricedSlots) return;
    // Prices are indexed by the slots already owned, so with 8 slots entry 8 is the next price.
    buySlotCost_ = AtOrEmpty(data.BuySlotInventory, save.InventorySlot);
    buyCell_ = Instantiate(pfItemInventoryBuySlot, *TaskContent);
    buyCell_->Get<InventoryItemController>()->SetUpData(std::to_string(buySlotCost_));
}

void InventoryPanelController::ShowUsed() const {
    const GameData& save = DataController::Instance().GetGameData();
    txtUsed->SetText(fmt::format("{}/{}", save.IIDInInventory.size(), save.InventorySlot));
}

bool InventoryPanelController::OnItemClick(ItemRecord record) {
    auto& board = BoardController::InPlay();
    IHolder* cell = board.GetRandomEmptyItemHolder();
    // Nothing has changed yet, so on a full board the item stays stored.
    if (!cell) return false;
    DataController::Instance().RemoveItemInventory(record);
    ResumeTimers(*record, GameClock());
    IItem& item = board.SpawnItemController(record, *cell, BtnInventory->Position());

    Instantiate(pfItemInventoryEmpty, *TaskContent);
    // The new empty cell was added behind the buy cell, which has to stay last.
    if (buyCell_) buyCell_->BringToFront();
    ShowUsed();
    item.OnSelectItem(true);
    AudioController::Instance().PlaySoundGamePlay("sfx_spawn_manual");
    return true;
}

void InventoryPanelController::OnBuySlot() {
    auto& data = DataController::Instance();
    if (data.Gold() < buySlotCost_) return Hud().ShowShop(ShopPage::Coins);
    ++data.GetGameData().InventorySlot;
    data.AddGold(-buySlotCost_, true);
    FirebaseServiceController::SpendGold("coin_spend_inventory", buySlotCost_);
    // Comes last because it overwrites buySlotCost_, which the charge and the report still need.
    SetUpData();
}

}  // namespace dwellmix
