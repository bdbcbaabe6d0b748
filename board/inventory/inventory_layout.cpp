/*
 * Builds the inventory popup and the button that opens it. The panel receives three cell builders
 * as templates, for stored items, empty slots and the offer of another slot, and a grid to put
 * them in. The button does double duty: a click opens the panel, and an `InventoryHolder` on the
 * same object takes dropped items.
 */
#include "board/inventory/inventory_layout.h"

#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/item/item_effects_layout.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using kit::Material;

// Shared by all three kinds of cell, so they line up in one grid.
constexpr Placement kSlot{.size = {172, 172}};
constexpr int kColumns = 5;

SceneObject& BuildStoredItem(SceneObject& parent) {
    SceneObject& root = kit::Plate(parent, "StoredItem", "well", kSlot).Object();
    root.Add<DisplayItem>().image = kit::Icon(root, "Icon", {}, {{0, -4}, {140, 140}});
    // The whole cell and its small info button have separate handlers on this one controller.
    auto& cell = root.Add<InventoryItemController>();
    kit::Clickable(root).OnClick(cell, &InventoryItemController::OnItemClick);
    kit::RoundButton(root, "BtnItemInfo", Material::Sky, "glyph_info", {{-24, -24}, {64, 64}, anchor::TopRight})
        .OnClick(cell, &InventoryItemController::OnBtnInfoClick);
    return root;
}

// Has no controller and no click; it only marks a free place.
SceneObject& BuildEmptySlot(SceneObject& parent) {
    SceneObject& root = kit::Plate(parent, "EmptySlot", "well", kSlot).Object();
    kit::Icon(root, "Basket", "icon_basket", {.size = {96, 96}}).Object().alpha = 0.14F;
    return root;
}

SceneObject& BuildBuySlot(SceneObject& parent) {
    SceneObject& root = kit::Plate(parent, "BuySlot", "well_gold", kSlot).Object();
    kit::Label(root, "Caption", kit::Ink(23), {{0, 60}, {150, 32}}, "txt_inventory_add_slot");
    kit::Icon(root, "Plus", "button_plus", {.at = {0, 6}});
    SceneObject& price = kit::Row(root, "Price", {.at = {0, -56}}, 6);
    SceneObject& coin = kit::Icon(price, "Coin", "icon_coin", {.size = {42, 42}}).Object();
    auto& cell = root.Add<InventoryItemBuySlotController>();
    cell.coin = coin;
    cell.txtCost = kit::RowLabel(price, "Cost", kit::Ink(28), 104);
    // The pointer names the base method, but the call is virtual, so a click reaches the buy
    // slot's own `OnItemClick`.
    kit::Clickable(root).OnClick(cell, &InventoryItemController::OnItemClick);
    return root;
}

}  // namespace

InventoryPanelController& BuildInventoryPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "InventoryPanel", "txt_inventory", {1120, 790});
    // On the popup's root, above the grid, where the cells find it by searching their parents.
    auto& panel = popup.root.Add<InventoryPanelController>();
    panel.view = popup.view;
    panel.pfItemInventory = {"StoredItem", BuildStoredItem};
    panel.pfItemInventoryEmpty = {"EmptySlot", BuildEmptySlot};
    panel.pfItemInventoryBuySlot = {"BuySlot", BuildBuySlot};
    popup.close.OnClick(panel, &InventoryPanelController::OnHide);

    // The bottom inset of 130 clears the footer, whose centre at 66 and height of 110 put its top
    // at 121.
    SceneObject& tray = kit::Plate(popup.body, "Tray", "tray", Placement::Fill({4, 14, 4, 130})).Object();
    ScrollView& slots = kit::ScrollGrid(tray, "Slots", Placement::Fill({16, 18, 16, 26}), kColumns, {16, 16});
    slots.centreShortContent = true;
    panel.TaskContent = slots.Content();

    SceneObject& footer = popup.body.AddChild("Footer", {{0, 66}, {980, 110}, anchor::Bottom});
    kit::Icon(footer, "Basket", "icon_basket", {{60, 0}, {116, 116}, anchor::Left});
    // The insets keep the hint off its neighbours: the basket ends at 118 from the left and the
    // pill begins 159 from the right.
    kit::Label(footer, "Hint", kit::Note(27, TextAlign::Left), Placement::Fill({136, 8, 190, 8}), "txt_inventory_hint");
    panel.txtUsed = kit::Pill(footer, "Used", Material::Teal, {{-84, 0}, {150, 56}, anchor::Right}).label;
    return panel;
}

SceneObject& BuildInventoryButton(SceneObject& parent, InventoryPanelController& panel, const Placement& place) {
    const auto tile = kit::TileButton(parent, "BtnInventory", Material::Teal, "icon_basket", "txt_inventory", place);
    tile.button.OnClick(panel, &InventoryPanelController::OnShow);
    panel.BtnInventory = tile.root;

    SceneObject& flash = BuildPop(tile.root);
    flash.place.at = {0, 20};
    flash.scale = Vec2{1.3F};
    // Starts hidden; `InventoryHolder::OnDrop` shows it for half a second.
    flash.SetActive(false);
    tile.root.Add<InventoryHolder>().effect = flash;
    return tile.root;
}

}  // namespace dwellmix
