/*
 * Shows one event item at its current price and sells it. SetUpData works out the price from the
 * purchase count kept under Slot and stores it in CurrentCost, which is what a purchase charges,
 * so it has to run before the first purchase and again after each one.
 */
#include "services/shop/event/event1_shop_tab_item_controller.h"

#include "events/data/event_data_manager.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"
#include "services/shop/shop_rules.h"
#include "services/shop/shop_support.h"
#include "services/shop/shop_window.h"

namespace dwellmix {

void Event1ShopTabItem_ItemController::SetUpData() {
    icon->sprite = ResourceHelper::GetIconSprite(ItemID);
    currencyIcon->sprite = isGemCost ? ResourceHelper::IconGem() : ResourceHelper::IconCoin();
    CurrentCost = EventItemPrice(BaseCost, Step, MaxCost, EventData().GetIAPShopSlot(Slot));
    txtCost->SetText(std::to_string(CurrentCost));
    txtNumber->SetText("x" + std::to_string(number));
}

void Event1ShopTabItem_ItemController::OnBtnBuyClick() {
    // Kept aside because SetUpData puts the next price into CurrentCost before the report, which
    // must name the price paid.
    const int price = CurrentCost;
    if (!TryPay(isGemCost, price)) {
        return Object().GetInParent<ShopWindow>()->ScrollTo(
            int(isGemCost ? EventShopPanel::Gems : EventShopPanel::Coins));
    }
    Hud().SpawnReward(ItemID, icon->Object().Position(), true);
    // Counted before SetUpData, which would otherwise show the old price again.
    EventData().AddIAPShopSlot(Slot);
    DataController::Instance().MarkChanged();
    SetUpData();
    ReportItemBought(ItemID, isGemCost, price, isEvent ? EventData().GetFireBaseTrackString("") : "");
}

void Event1ShopTabItem_ItemController::OnBtnInfoClick() {
    ShowMergeChain(ItemID);
}

}  // namespace dwellmix
