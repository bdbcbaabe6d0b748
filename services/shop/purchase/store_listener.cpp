#include "services/shop/purchase/store_listener.h"

#include <algorithm>

#include "foundation/store/data_controller.h"
#include "services/shop/purchase/custom_iap_button.h"
#include "services/shop/purchase/iap_transaction_status.h"

namespace dwellmix {

bool StoreListener::Grant::IsInPlay() const {
    return save.lock() == DataController::Instance().ShareGameData();
}

void StoreListener::OnCreate() {
    platform::Purchasing().Completed.Connect(*this, &StoreListener::OnCompleted);
    platform::Purchasing().Failed.Connect(*this, &StoreListener::OnFailed);
    DataController::Instance().SaveWritten.Connect(*this, &StoreListener::ConfirmGrants);
}

void StoreListener::AddButton(CustomIAPButton& button) {
    buttons_.emplace_back(button);
}

void StoreListener::RemoveButton(CustomIAPButton& button) {
    std::erase_if(buttons_, [&](const Ref<CustomIAPButton>& listed) { return listed.Get() == &button; });
}

std::vector<Purchase> StoreListener::Ungranted() const {
    auto purchases = platform::Purchasing().Unconfirmed();
    std::erase_if(purchases, [this](const Purchase& purchase) {
        return std::ranges::any_of(unsaved_, [&](const Grant& grant) {
            return grant.transactionId == purchase.transactionId && grant.IsInPlay();
        });
    });
    return purchases;
}

void StoreListener::MarkGranted(const Purchase& purchase) {
    unsaved_.push_back({purchase.transactionId, DataController::Instance().ShareGameData()});
}

CustomIAPButton* StoreListener::ButtonOf(std::string_view productId) const {
    for (const auto& button : buttons_) {
        if (button && button->productId == productId) return button;
    }
    return nullptr;
}

void StoreListener::OnCompleted(const Purchase& purchase) {
    CustomIAPButton* button = ButtonOf(purchase.productId);
    const auto owed = Ungranted();
    if (!button || !FindBy(owed, &Purchase::transactionId, purchase.transactionId)) {
        return IAPTransactionStatus::Instance().ShowStatus(true, purchase.productId, {});
    }
    button->PurchaseCompleted.Emit();
    MarkGranted(purchase);
    DataController::Instance().SaveData(false);
}

void StoreListener::OnFailed(const std::string& productId, PurchaseFailure reason) {
    if (CustomIAPButton* button = ButtonOf(productId)) return button->PurchaseFailed.Emit(reason);
    IAPTransactionStatus::Instance().ShowStatus(false, productId, reason);
}

void StoreListener::ConfirmGrants() {
    for (const Grant& grant : std::exchange(unsaved_, {})) {
        if (grant.IsInPlay()) platform::Purchasing().Confirm(grant.transactionId);
    }
}

}  // namespace dwellmix
