/*
 * Drives the overlay from processing to hidden or failed. A success hides it at once; a failure
 * sets autoClose, which keeps OnUpdate running until the time is up or a double tap comes.
 */
#include "services/shop/purchase/iap_transaction_status.h"

#include "platform/log.h"
#include "platform/scene/stage.h"
#include "platform/scene/widgets/text.h"
#include "services/shop/shop_rules.h"

namespace dwellmix {
namespace {

constexpr double kFailureSeconds = 7;
constexpr double kDoubleTapSeconds = 0.25;

}  // namespace

void IAPTransactionStatus::OpenTransactionOverlay() {
    transactionStatus->SetText("Processing");
    buyStatus->SetText("");
    panel->SetActive(true);
}

void IAPTransactionStatus::ShowStatus(bool isSuccess, const std::string& productId, PurchaseFailure reason) {
    // Leaving before timeStamp is set also keeps a later status from prolonging the failure.
    if (autoClose) return;
    timeStamp = Stage::Current().Time().seconds;
    if (isSuccess) return panel->SetActive(false);
    transactionStatus->SetText("Failed");
    LogInfo("The purchase of {} failed: {}", productId, NameOf(reason));
    buyStatus->SetKey(std::string(FailureTextKey(reason)));
    autoClose = true;
}

void IAPTransactionStatus::OnUpdate(float /*deltaTime*/) {
    if (!autoClose) return;
    const double now = Stage::Current().Time().seconds;
    // The exchange runs only on a press, so it compares with the press before: 0.2 seconds apart
    // closes the overlay, 0.3 does not.
    const bool isDoubleTap =
        Stage::Current().Pointer().WentDown() && now - std::exchange(clickTimeStamp, now) < kDoubleTapSeconds;
    if (!isDoubleTap && now - timeStamp <= kFailureSeconds) return;
    panel->SetActive(false);
    autoClose = false;
}

}  // namespace dwellmix
