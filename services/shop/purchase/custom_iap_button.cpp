/*
 * Starts a store purchase, or a restore, at a press of the button and records how a purchase
 * ended. PurchaseProduct only hands the product to the store; the outcome arrives through
 * PurchaseCompleted or PurchaseFailed, which this class listens to itself. An enabled purchase
 * button is registered with StoreListener until it is disabled.
 */
#include "services/shop/purchase/custom_iap_button.h"

#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/stored_progress.h"
#include "platform/log.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"
#include "services/reports/api_controller.h"
#include "services/shop/purchase/iap_pack_helper.h"
#include "services/shop/purchase/iap_transaction_status.h"
#include "services/shop/purchase/store_listener.h"
#include "services/shop/shop_controller.h"

namespace dwellmix {

// Connecting here, before a seller can reach the signals, is what puts the button's own records
// ahead of the seller's grant.
CustomIAPButton::CustomIAPButton() {
    PurchaseCompleted.Connect(*this, &CustomIAPButton::OnCompletePurchase);
    PurchaseFailed.Connect(*this, &CustomIAPButton::OnFailPurchase);
}

void CustomIAPButton::OnCreate() {
    // The kind is read once, so it must be set before OnCreate; a later change would leave the
    // click handler as it was.
    Object().Get<Button>()->OnClick(
        *this, kind == Kind::Purchase ? &CustomIAPButton::PurchaseProduct : &CustomIAPButton::Restore);
    if (kind != Kind::Purchase) return;
    // Both checks only log, and the button can still be pressed.
    if (productId.empty()) LogError("The purchase button {} has no product", Object().name);
    if (!platform::Purchasing().FindProduct(productId)) {
        LogWarning("The product catalog has no product with the ID \"{}\"", productId);
    }
}

void CustomIAPButton::OnEnable() {
    if (kind != Kind::Purchase) return;
    StoreListener::Instance().AddButton(*this);
    UpdateText();
}

void CustomIAPButton::OnDisable() {
    // The listener may be gone before the button, so its existence is checked before Instance is
    // asked for.
    if (StoreListener::Exists()) StoreListener::Instance().RemoveButton(*this);
}

void CustomIAPButton::UpdateText() {
    const StoreProduct* product = platform::Purchasing().FindProduct(productId);
    // With no known product or no text the label keeps what it had.
    if (product && priceTextTMP) priceTextTMP->SetText(PriceLabel(*product));
}

void CustomIAPButton::PurchaseProduct() {
    LogInfo("Buying {}", productId);
    platform::Analytics().LogEvent("shop", {{"click_buy", productId}});
    // The overlay opens before the store is asked. If the order were reversed, an outcome that
    // came at once would be shown first, and the overlay would then open over it with no status
    // left to close it.
    IAPTransactionStatus::Instance().OpenTransactionOverlay();
    platform::Purchasing().StartPurchase(productId);
    APIController::Instance().IAPTracking(productId, "iapstart", 0);
}

void CustomIAPButton::Restore() {
    if (!platform::Purchasing().CanRestore()) return LogWarning("This platform does not support restoring purchases");
    platform::Purchasing().Restore([](bool restored) { LogInfo("Transactions restored: {}", restored); });
}

void CustomIAPButton::OnCompletePurchase() {
    GameData& save = DataController::Instance().GetGameData();
    // A product missing from the price table adds 0, and the rest of the success is recorded all
    // the same.
    save.user_iap_value += IAPPackHelper::GetPackPrice(productId);
    if (IsStarterPack(productId)) save.IAPData.BuyedStarterPack = true;
    IAPTransactionStatus::Instance().ShowStatus(true, productId, {});
    APIController::Instance().IAPTracking(productId, "iapsuccess", 0);
    FirebaseServiceController::TrackingIAPOnTask(productId, LastPlayedTask());
    ShopController::NotePurchase();
}

void CustomIAPButton::OnFailPurchase(PurchaseFailure reason) {
    IAPTransactionStatus::Instance().ShowStatus(false, productId, reason);
    // The last argument carries the reason's number here; the start and success reports pass 0.
    APIController::Instance().IAPTracking(productId, "iapfailed", int(reason));
}

}  // namespace dwellmix
