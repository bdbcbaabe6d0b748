/*
 * Builds the scene objects behind store purchases: one lasting root with the listener and the
 * status overlay, and a button for a single product. The status component receives references to
 * the labels and the panel made here, so it can be used only after the card is complete.
 */
#include "services/shop/purchase/purchase_layout.h"

#include "foundation/widgets/kit.h"
#include "services/shop/purchase/iap_transaction_status.h"
#include "services/shop/purchase/store_listener.h"

namespace dwellmix {

void AddPurchaseManagers(SceneObject& managers) {
    SceneObject& root = managers.AddChild("Purchases", Placement::Fill());
    root.Add<StoreListener>();
    auto& status = root.Add<IAPTransactionStatus>();

    SceneObject& panel = kit::Layer(root, "PurchaseStatus", layer::kToast);
    kit::Dimmer(panel);
    SceneObject& card = kit::Plate(panel, "Card", "card", {.size = {820, 440}}).Object();
    kit::Icon(card, "Icon", "icon_shop", {{0, 10}, {170, 170}, anchor::Top});
    status.transactionStatus = kit::Label(card, "Status", kit::Ink(54), {{0, 95}, {720, 80}});
    status.buyStatus = kit::Label(card, "Detail", kit::Note(32), {{0, -62}, {720, 220}});
    status.panel = panel;
    // Only the panel is hidden. Both components sit on the root above it, which stays active.
    panel.SetActive(false);
}

CustomIAPButton& BuildPurchaseButton(SceneObject& parent, std::string productId, const Placement& place) {
    // No text key is given, because the label serves as the button's price text.
    const auto parts = kit::TextButton(parent, "Buy", kit::Material::Leaf, {}, place);
    auto& button = parts.root.Add<CustomIAPButton>();
    button.productId = std::move(productId);
    button.priceTextTMP = parts.label;
    return button;
}

}  // namespace dwellmix
