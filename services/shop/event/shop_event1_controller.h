// The shop of an event scene: the event's items, coins, gems and store packs.
#pragma once

#include <vector>

#include "events/ports.h"
#include "services/shop/shop_rules.h"
#include "services/shop/shop_window.h"

namespace dwellmix {

class Event1ShopTabItem_ItemController;
class ShopPackageController;

class ShopEvent1Controller : public Component, public UIShop {
public:
    Ref<ShopWindow> Contain;
    std::vector<Ref<ShopPackageController>> packs;
    std::vector<Ref<Event1ShopTabItem_ItemController>> items;

    void OnShow(ShopPage page) override {
        OnShow(page == ShopPage::Coins ? EventShopPanel::Coins : EventShopPanel::Gems);
    }
    void OnShowItems() override { OnShow(EventShopPanel::Items); }
    void OnShow(EventShopPanel panel);
    bool IsShopOpen() const override { return Contain->Object().IsActive(); }
    void OnHide() { Contain->Close(); }
};

}  // namespace dwellmix
