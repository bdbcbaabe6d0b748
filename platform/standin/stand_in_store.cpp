/*
 * Lists the packaged packs, and turns the player's choice on a test sheet into a completed or
 * failed purchase. `StartPurchase` leads through the sheet to `Pay` or `Fail`, whose news goes out
 * through the main thread. A payment is written to the file before it is announced, and stays in
 * `paid_` until `Confirm` takes it out. Deferred payments share that file but not `paid_`, so they
 * turn up in `Unconfirmed` only after the store is next constructed.
 */
#include "platform/standin/stand_in_store.h"

#include <algorithm>

#include "platform/http.h"
#include "platform/json.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/random.h"
#include "platform/standin/test_sheet.h"

namespace dwellmix {
namespace {

struct Listing {
    std::string id;
    float price = 0;
    std::string name;

    void Fields(JsonFields& field) {
        field("PackID", id);
        field("Price", price);
        field("PackName", name);
    }
};

struct Listings {
    std::vector<Listing> packs;

    void Fields(JsonFields& field) { field("packs", packs); }
};

// Adds only the JSON form and no data, so cutting it back to a plain `Purchase` in `ReadPayments`
// loses nothing.
struct StoredPurchase : Purchase {
    void Fields(JsonFields& field) {
        field("transactionId", transactionId);
        field("productId", productId);
    }
};

// A table that cannot be read or parsed gives no packs, and every purchase then fails as
// `UnknownProduct`.
std::vector<Listing> ReadListings(const FileStore& files) {
    return FromJson<Listings>(files.ReadPackaged("tables/iap_packs.json").ValueOr("")).ValueOr({}).packs;
}

// No file just means that nothing is owed yet, and is not logged. One that cannot be parsed is set
// aside first, because the next `WritePayments` writes to the same path.
std::vector<Purchase> ReadPayments(const std::string& path) {
    if (!FileExists(path)) return {};
    const auto stored = FromJson<std::vector<StoredPurchase>>(ReadFile(path).ValueOr(""));
    if (stored) return {stored->begin(), stored->end()};
    LogError("The test store's purchases cannot be read ({}); set aside as {}", stored.Error(),
             SetAside(path).ValueOr("nothing"));
    return {};
}

}  // namespace

// `paid_` is read through `path_`, which works because the class declares `path_` first.
StandInStore::StandInStore(const FileStore& files)
    : path_(files.DataPath("standin/purchases.json")), paid_(ReadPayments(path_)) {
    for (const Listing& pack : ReadListings(files)) {
        // As a store in the United States writes its prices.
        catalogue_.push_back({pack.id, fmt::format("${:.2f}", pack.price), "USD"});
        titleKeys_[pack.id] = pack.name;
    }
}

// The pointer stays good for the store's life, as the catalogue is filled in the constructor and
// not changed after.
const StoreProduct* StandInStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(catalogue_, id, &StoreProduct::id);
    return found == catalogue_.end() ? nullptr : &*found;
}

void StandInStore::StartPurchase(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    if (!product) return Fail(productId, PurchaseFailure::UnknownProduct);
    if (!platform::Http().IsNetworkReachable()) return Fail(productId, PurchaseFailure::StoreUnavailable);

    // Found for sure: the constructor gives each product in the catalogue an entry here. The entry
    // may be empty, and the sheet then shows the product id.
    const auto title = titleKeys_.find(productId);
    ShowTestSheet(
        Translate("txt_test_store"),
        fmt::format("{}\n{}", title->second.empty() ? productId : Translate(title->second), product->priceText),
        {{"Buy", Translate("txt_test_pay"), [this, productId] { Pay(productId, false); }},
         {"Later", Translate("txt_test_pay_later"), [this, productId] { Pay(productId, true); }},
         TestChoice::Cancel([this, productId] { Fail(productId, PurchaseFailure::Cancelled); }),
         TestChoice::Fail([this, productId] { Fail(productId, PurchaseFailure::Declined); })});
}

std::vector<Purchase> StandInStore::Unconfirmed() const {
    return paid_;
}

void StandInStore::Confirm(std::string_view transactionId) {
    const auto isConfirmed = [&](const Purchase& purchase) { return purchase.transactionId == transactionId; };
    // An unknown or already confirmed id removes nothing and so costs no write. Deferred payments
    // are not searched.
    if (std::erase_if(paid_, isConfirmed) > 0) WritePayments();
}

void StandInStore::Pay(const std::string& productId, bool deferred) {
    const Purchase purchase{platform::Random().NewGuid(), productId};
    auto& payments = deferred ? deferred_ : paid_;
    payments.push_back(purchase);
    if (!WritePayments()) {
        // Takes the purchase back out, so that memory does not hold a payment that the file lacks.
        payments.pop_back();
        return Fail(productId, PurchaseFailure::StoreUnavailable);
    }
    // For this run a deferred payment counts as a failure with its own reason, though the file
    // already holds it.
    if (deferred) return Fail(productId, PurchaseFailure::Deferred);
    platform::MainThread().Post(WhileAlive(*this, [this, purchase] { Completed.Emit(purchase); }));
}

void StandInStore::Fail(const std::string& productId, PurchaseFailure reason) {
    platform::MainThread().Post(WhileAlive(*this, [this, productId, reason] { Failed.Emit(productId, reason); }));
}

// Rewrites the file whole, from both lists, so confirming one purchase does not lose the deferred
// ones. Nothing in the file tells the two apart, which is how deferred payments come back as paid.
bool StandInStore::WritePayments() const {
    std::vector<StoredPurchase> stored;
    for (const Purchase& purchase : paid_) stored.push_back({purchase});
    for (const Purchase& purchase : deferred_) stored.push_back({purchase});
    const auto written = WriteFile(path_, ToJson(stored));
    if (!written) LogError("The test store cannot keep its purchases: {}", written.Error());
    return bool(written);
}

}  // namespace dwellmix
