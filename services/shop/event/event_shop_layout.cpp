/*
 * Builds the shop of an event scene: the current event's items, then coins, gems and two packs.
 * One table holds the goods of all events; BuildEventShop picks the rows of the current one and
 * BuildItemTile turns each into a tile with its controller. Prices and amounts stay unset here,
 * and are filled in when the shop's OnShow calls each tile's SetUpData.
 */
#include "services/shop/event/event_shop_layout.h"

#include "foundation/ports.h"
#include "services/shop/event/event1_shop_tab_item_controller.h"
#include "services/shop/shop_window_layout.h"
#include "services/shop/tiles/shop_package_controller.h"
#include "services/shop/tiles/tile_layouts.h"

namespace dwellmix {
namespace {

using kit::Material;

// One row of goods. The three costs go unchanged into the tile's BaseCost, Step and MaxCost, and
// count gems or coins according to inGems.
struct Stock {
    int event;
    const char* item;
    bool inGems;
    int baseCost, step, maxCost;
};

/// An item's place among those of its event is its counter in the save: add new ones at the end.
// clang-format off
constexpr Stock kStock[]{
    {1,   "1002_1_4", false, 40, 20, 200},
    {1,   "1003_1_4", false, 40, 20, 200},
    {1,   "1004_1_4", true,   3,  1,  10},
    {1,   "1001_2_1", true,  20, 10,  60},
    {2,   "1202_1_4", false, 40, 20, 200},
    {2,   "1203_1_4", false, 40, 20, 200},
    {2,   "1202_1_5", true,   5,  2,  15},
    {2,   "1201_2_1", true,  20, 10,  60},
    {102, "1102_1_4", false, 40, 20, 200},
    {102, "1103_1_3", false, 20, 10, 100},
    {102, "1104_1_5", true,   5,  2,  15},
    {102, "1101_2_1", true,  20, 10,  60},
};
// clang-format on

Event1ShopTabItem_ItemController& BuildItemTile(SceneObject& counter, int slot, const Stock& stock) {
    const ShowcaseParts showcase = BuildShowcase(counter, "Slot" + std::to_string(slot), stock.item);
    auto& tile = showcase.root.Add<Event1ShopTabItem_ItemController>();
    // The tile reads and raises its purchase count by this number, so two tiles with the same slot
    // would share one count and push up each other's price.
    tile.Slot = slot;
    tile.ItemID = stock.item;
    tile.isGemCost = stock.inGems;
    tile.BaseCost = stock.baseCost;
    tile.Step = stock.step;
    tile.MaxCost = stock.maxCost;

    tile.icon = showcase.icon;
    tile.txtNumber = kit::Pill(showcase.root, "Count", Material::Walnut, {{0, -312}, {84, 40}, anchor::Top}).label;
    BuildInfoButton(showcase.root).OnClick(tile, &Event1ShopTabItem_ItemController::OnBtnInfoClick);
    // The coin is only a first picture: SetUpData sets the icon again by isGemCost.
    const auto buy = kit::PriceButton(showcase.root, "Buy", Material::Leaf, "icon_coin", kTileButton);
    buy.button.OnClick(tile, &Event1ShopTabItem_ItemController::OnBtnBuyClick);
    tile.currencyIcon = buy.currency;
    tile.txtCost = buy.price;
    return tile;
}

}  // namespace

ShopEvent1Controller& BuildEventShop(SceneObject& parent, UIMainController& hud) {
    SceneObject& root = parent.AddChild("EventShop", Placement::Fill());
    auto& shop = root.Add<ShopEvent1Controller>();
    const ShopWindowParts window = BuildShopWindow(root, "ShopPanel", hud);
    // IsShopOpen, OnHide and OnShow all go through this reference unchecked.
    shop.Contain = window.window;
    window.close.OnClick(shop, &ShopEvent1Controller::OnHide);

    SceneObject& items = BuildItemsStall(window).counter;
    for (const Stock& stock : kStock) {
        if (stock.event != CurrentEvent().CurrentEventID()) continue;
        // The number of tiles built so far becomes the new tile's slot, so slots count within the
        // event and not within the table. For event 2, four rows are skipped and "1202_1_4", the
        // fifth, gets slot 0.
        shop.items.emplace_back(BuildItemTile(items, int(shop.items.size()), stock));
    }
    BuildCoinStall(window);
    BuildGemStall(window);
    SceneObject& packs = BuildStall(window, {"Packs", "txt_shop_packs", "icon_gift", Material::Coral}).counter;
    shop.packs = {BuildSeasonPackTile(packs, 1), BuildSeasonPackTile(packs, 2)};
    return shop;
}

}  // namespace dwellmix
