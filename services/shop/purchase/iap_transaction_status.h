// The overlay that holds the screen while a purchase runs, and says why one failed.
#pragma once

#include <limits>
#include <string>

#include "foundation/toolkit/manager.h"
#include "platform/purchasing.h"

namespace dwellmix {

class Text;

class IAPTransactionStatus : public Manager<IAPTransactionStatus> {
public:
    Ref<Text> transactionStatus;
    Ref<Text> buyStatus;
    Ref<SceneObject> panel;

    /// It stays until a status arrives.
    void OpenTransactionOverlay();
    /// Ignored while a failure is showing. That goes after a while, or at a double tap.
    void ShowStatus(bool isSuccess, const std::string& productId, PurchaseFailure reason);

    void OnUpdate(float deltaTime) override;
    /// Only while a failure is showing.
    Due UpdateDue() const override { return autoClose ? Due::NextFrame() : Due::Never(); }

private:
    bool autoClose = false;
    double timeStamp = 0;
    double clickTimeStamp = std::numeric_limits<double>::lowest();
};

}  // namespace dwellmix
