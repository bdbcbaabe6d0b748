// An app store that takes no money: the player decides each purchase's outcome on a test sheet.
#pragma once

#include <map>

#include "platform/files.h"
#include "platform/purchasing.h"

namespace dwellmix {

/// It sells the packs of the packaged table "iap_packs", and keeps unconfirmed purchases in the data folder.
class StandInStore final : public IPurchasing, public Tracked {
public:
    explicit StandInStore(const FileStore& files);

    const StoreProduct* FindProduct(std::string_view id) const override;
    void StartPurchase(const std::string& productId) override;
    std::vector<Purchase> Unconfirmed() const override;
    void Confirm(std::string_view transactionId) override;
    /// Everything on sale is used up, so there is nothing to restore.
    bool CanRestore() const override { return false; }
    void Restore(std::function<void(bool)> done) override { done(false); }

private:
    void Pay(const std::string& productId, bool deferred);
    void Fail(const std::string& productId, PurchaseFailure reason);
    bool WritePayments() const;

    std::string path_;
    std::vector<StoreProduct> catalogue_;
    /// By product id, the text key of the title under which the store lists it.
    std::map<std::string, std::string, std::less<>> titleKeys_;
    std::vector<Purchase> paid_;
    /// Paid as far as the file goes, so that the next run finds them completed.
    std::vector<Purchase> deferred_;
};

}  // namespace dwellmix
