// The app store's purchasing service. A paid purchase stays with the store, from run to run, until it is confirmed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/signal.h"

namespace dwellmix {

struct StoreProduct {
    std::string id;
    /// As the player's store writes it: "$1.99", or a bare "1.99" from a store that leaves the currency out.
    std::string priceText;
    std::string currencyCode;
};

struct Purchase {
    std::string transactionId;
    std::string productId;
};

/// The log server is told the number.
enum class PurchaseFailure {
    StoreUnavailable,
    UnknownProduct,
    Cancelled,
    Declined,
    /// The payment will be made later, outside the game.
    Deferred,
};

std::string_view NameOf(PurchaseFailure reason);

class IPurchasing {
public:
    virtual ~IPurchasing() = default;

    Signal<const Purchase&> Completed;
    /// With the product's id.
    Signal<const std::string&, PurchaseFailure> Failed;

    /// Null when the catalogue lacks it.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    /// Ends in one of the two signals, in a later frame.
    virtual void StartPurchase(const std::string& productId) = 0;

    /// All that is paid for and not confirmed, in this run or an earlier one, the oldest first.
    virtual std::vector<Purchase> Unconfirmed() const = 0;
    /// The player has the goods for good.
    virtual void Confirm(std::string_view transactionId) = 0;

    virtual bool CanRestore() const = 0;
    virtual void Restore(std::function<void(bool restored)> done) = 0;
};

namespace platform {
IPurchasing& Purchasing();
}

}  // namespace dwellmix
