// Hands the store's answers to the purchase buttons, and confirms a purchase only once its goods are in the save file.
// Until then the store keeps it, and `IAPSilentProcesser` finds it at the next home scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/toolkit/manager.h"
#include "platform/purchasing.h"

namespace dwellmix {

class CustomIAPButton;
struct GameData;

class StoreListener : public Manager<StoreListener> {
public:
    void AddButton(CustomIAPButton& button);
    void RemoveButton(CustomIAPButton& button);

    /// Paid for, and not in the save in play.
    std::vector<Purchase> Ungranted() const;
    /// The goods are in the save in play: the next time that it is written, the store is told.
    void MarkGranted(const Purchase& purchase);

    /// Confirms what the last run saved and did not live to confirm. Nothing may have been saved in this run yet.
    void OnCreate() override;

private:
    struct Grant {
        std::string transactionId;
        /// A login may replace the save before it is written, and the goods go with it.
        std::weak_ptr<GameData> save;

        bool IsInPlay() const;
    };

    std::vector<std::string> GrantsInPlay() const;
    CustomIAPButton* ButtonOf(std::string_view productId) const;
    void OnCompleted(const Purchase& purchase);
    void OnFailed(const std::string& productId, PurchaseFailure reason);
    void ConfirmGrants();

    std::vector<Ref<CustomIAPButton>> buttons_;
    std::vector<Grant> unsaved_;
};

}  // namespace dwellmix
