/*
 * One panel serves two views, and each way of opening it picks one: items that have recipes get
 * the recipe view, while other items and slot ingredient lists go to the base class in the normal
 * view.
 */
#include "events/board/event_list_item_info_panel_controller.h"

#include "events/data/event_data_manager.h"
#include "foundation/assets/resource_helper.h"

namespace dwellmix {

void EventListItemInfoPanelController::OnShow(const std::string& id) {
    receipt_ = EventData().GetReceipts(id);
    ShowRecipeView(!receipt_.empty());
    if (receipt_.empty()) return ListItemInfoPanelController::OnShow(id);
    Open(id);
    OnSelectReceipt();
}

void EventListItemInfoPanelController::ShowListSlotItremRequired(const std::string& id, int slot) {
    ShowRecipeView(false);
    ListItemInfoPanelController::ShowListSlotItremRequired(id, slot);
    // Set after the base call so that this title is the one that stays.
    txtItemName->SetKey("txt_recipe_ingredients");
}

void EventListItemInfoPanelController::ShowRecipeView(bool shown) const {
    Receipts->SetActive(shown);
    Normal->SetActive(!shown);
}

void EventListItemInfoPanelController::OnSelectReceipt() const {
    if (receipt_.empty()) return;
    std::vector<std::string> ids;
    // The sources of all recipes run into one list: recipes with 2 and 3 of them fill five slots,
    // and whatever exceeds the slots is not shown.
    for (const auto& recipe : receipt_) ids.insert(ids.end(), recipe.Source.begin(), recipe.Source.end());
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        Slots[i].holder->SetActive(i < ids.size());
        if (i >= ids.size()) continue;
        Slots[i].icon->sprite = ResourceHelper::GetIconSprite(ids[i]);
        Slots[i].txtIngredientName->SetKey("name_" + ids[i]);
    }
    // The result pictures and the name come from the first recipe alone.
    const auto& first = receipt_.front();
    Target->sprite = ResourceHelper::GetIconSprite(first.Target);
    Final->sprite = ResourceHelper::GetIconSprite(first.Final);
    txtCakeName->SetKey("name_" + first.Final);
}

}  // namespace dwellmix
