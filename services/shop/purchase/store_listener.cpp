/*
 * Routes each store result to the button listed for its product, and falls back to the status
 * overlay when no button can take it. A granted purchase is remembered together with the save it
 * went into, and confirmed to the store when that save is written. The journal mirrors those
 * pending grants, so that the next start can confirm what this run could not.
 */
#include "services/shop/purchase/store_listener.h"

#include "foundation/store/data_controller.h"
#include "services/shop/purchase/custom_iap_button.h"
#include "services/shop/purchase/grant_journal.h"
#include "services/shop/purchase/iap_pack_helper.h"
#include "services/shop/purchase/iap_transaction_status.h"

namespace dwellmix {

bool StoreListener::Grant::IsInPlay() const {
    // The weak pointer yields null once its save is gone, so a grant made into a replaced save
    // stops counting without keeping that save alive.
    return save.lock() == DataController::Instance().ShareGameData();
}

void StoreListener::OnCreate() {
    platform::Purchasing().Completed.Connect(*this, &StoreListener::OnCompleted);
    platform::Purchasing().Failed.Connect(*this, &StoreListener::OnFailed);
    DataController::Instance().SaveWritten.Connect(*this, &StoreListener::ConfirmGrants);
    for (const std::string& transactionId : GrantJournal::Saved()) platform::Purchasing().Confirm(transactionId);
    GrantJournal::Clear();
}

void StoreListener::AddButton(CustomIAPButton& button) {
    buttons_.emplace_back(button);
}

void StoreListener::RemoveButton(CustomIAPButton& button) {
    // Matching is by address, so another button for the same product stays listed.
    std::erase_if(buttons_, [&](const Ref<CustomIAPButton>& listed) { return listed.Get() == &button; });
}

std::vector<Purchase> StoreListener::Ungranted() const {
    auto purchases = platform::Purchasing().Unconfirmed();
    const auto granted = GrantsInPlay();
    // The store goes on listing a granted purchase until it is confirmed. Without this filter it
    // would count as owed again between the grant and the next save.
    std::erase_if(purchases, [&](const Purchase& purchase) { return Contains(granted, purchase.transactionId); });
    return purchases;
}

void StoreListener::MarkGranted(const Purchase& purchase) {
    unsaved_.push_back({purchase.transactionId, DataController::Instance().ShareGameData()});
    // The whole list is written, not just the new id, so grants that went into a replaced save
    // drop out of the journal.
    GrantJournal::Write(GrantsInPlay());
}

std::vector<std::string> StoreListener::GrantsInPlay() const {
    std::vector<std::string> transactionIds;
    for (const Grant& grant : unsaved_) {
        if (grant.IsInPlay()) transactionIds.push_back(grant.transactionId);
    }
    return transactionIds;
}

CustomIAPButton* StoreListener::ButtonOf(std::string_view productId) const {
    for (const auto& button : buttons_) {
        // The first live match wins, and references that have gone empty are skipped.
        if (button && button->productId == productId) return button;
    }
    return nullptr;
}

void StoreListener::OnCompleted(const Purchase& purchase) {
    CustomIAPButton* button = ButtonOf(purchase.productId);
    const auto owed = Ungranted();
    // A repeated report of a transaction already granted stops here too, and shows the status
    // without emitting to the button.
    if (!button || !FindBy(owed, &Purchase::transactionId, purchase.transactionId)) {
        return IAPTransactionStatus::Instance().ShowStatus(true, purchase.productId, {});
    }
    button->PurchaseCompleted.Emit();
    // A tile whose pack the table lacks had nothing to give. The purchase stays owed, for the packaged table to pay.
    if (IAPPackHelper::GetPack(purchase.productId)) MarkGranted(purchase);
    DataController::Instance().MarkChanged();
}

void StoreListener::OnFailed(const std::string& productId, PurchaseFailure reason) {
    if (CustomIAPButton* button = ButtonOf(productId)) return button->PurchaseFailed.Emit(reason);
    IAPTransactionStatus::Instance().ShowStatus(false, productId, reason);
}

void StoreListener::ConfirmGrants() {
    if (unsaved_.empty()) return;
    for (const std::string& transactionId : GrantsInPlay()) platform::Purchasing().Confirm(transactionId);
    // Grants from a replaced save are dropped unconfirmed. The store still holds those purchases,
    // and Ungranted lists them again.
    unsaved_.clear();
    GrantJournal::Clear();
}

}  // namespace dwellmix
