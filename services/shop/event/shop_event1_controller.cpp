/*
 * Opens the event shop, and refreshes its packs, currency tiles and items before presenting the
 * stall that was asked for.
 */
#include "services/shop/event/shop_event1_controller.h"

#include "foundation/widgets/animated_popup.h"
#include "services/shop/event/event1_shop_tab_item_controller.h"
#include "services/shop/tiles/shop_package_controller.h"

namespace dwellmix {
namespace {

constexpr float kScrollDelay = 0.05F;

}  // namespace

void ShopEvent1Controller::OnShow(EventShopPanel panel) {
    Contain->view->Show();
    for (const auto& tile : packs) tile->SetUpData(true, ShopPackType::Other);
    Contain->SetUpCurrencyTiles();
    // Prices follow the saved purchase counts, so each opening works them out again.
    for (const auto& tile : items) tile->SetUpData();
    Contain->Present(int(panel), kScrollDelay);
}

}  // namespace dwellmix
