/*
 * Pure rules for the shop: when stock changes, what things cost, which panel or packs to show, and
 * how prices and failures are worded. Nothing here keeps state or reads a clock; callers pass in
 * the times, counts and records.
 */
#include "services/shop/shop_rules.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "foundation/records/iap_data.h"
#include "foundation/toolkit/strings.h"
#include "platform/purchasing.h"

namespace dwellmix {
namespace {

constexpr int kNoon = 12;
constexpr int kBoxPriceStep = 15;

}  // namespace

bool IsMorning(DateTime now) {
    return now.Hour() < kNoon;
}

bool IsHalfDayOver(DateTime drawn, DateTime now) {
    if (drawn.DayOfYear() != now.DayOfYear()) return true;
    // Within one day, a draw at 9 is over at 13, and one at 13 still holds at 15. A draw at 15 is
    // also over if the clock now reads 9, as after being set back.
    return IsMorning(now) ? drawn.Hour() > kNoon : IsMorning(drawn);
}

int BoxPrice(int basePrice, int bought) {
    return basePrice + kBoxPriceStep * bought;
}

int EventItemPrice(int baseCost, int step, int maxCost, int bought) {
    // With a base of 50, a step of 20 and a cap of 100, the third item costs 90 and the fourth 100
    // instead of 110.
    return std::min(maxCost, baseCost + bought * step);
}

ShopPanel MostTemptingPanel(const IAPData& shop) {
    // Unclaimed free offers come first, then unsold sale packs, and the item slots when both are
    // used up.
    if (!std::ranges::all_of(shop.BuyedDailyOfferPack, std::identity{})) return ShopPanel::DailyOffers;
    return std::ranges::all_of(shop.BuyedSaleOfTheDayPack, std::identity{}) ? ShopPanel::Items : ShopPanel::Sale;
}

std::array<std::size_t, 2> SeasonPacksForTier(int tier) {
    // The results are indexes into the season tiles, not pack numbers.
    if (tier <= 4) return {0, 1};
    if (tier == 5) return {1, 2};
    return {1, 3};
}

int StarterSavingPercent(const IAPData& shop) {
    // Only the first entry is read, so the sale list must not be empty and its order matters.
    return shop.SaleOfTheDayPack[0] == Product::Starter1 ? 59 : 80;
}

bool IsStarterPack(std::string_view productId) {
    return ToLower(std::string(productId)).find("starter") != std::string::npos;
}

std::string PriceLabel(const StoreProduct& product) {
    const std::string price(Trim(product.priceText));
    // The store's own form stands as it is; only bare figures are given their currency.
    const bool isBare = std::ranges::all_of(
        price, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == ','; });
    if (!isBare) return price;
    // A bare 4.99 becomes 4.99$ for USD and 4.99EUR for EUR, while $4.99 has already been returned
    // unchanged.
    return price + (ToLower(product.currencyCode) == "usd" ? "$" : product.currencyCode);
}

std::string_view FailureTextKey(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::StoreUnavailable: return "txt_purchase_unavailable";
        case PurchaseFailure::UnknownProduct: return "txt_purchase_unknown";
        case PurchaseFailure::Cancelled: return "txt_purchase_cancelled";
        case PurchaseFailure::Declined: return "txt_purchase_declined";
        case PurchaseFailure::Deferred: return "txt_purchase_deferred";
    }
    // Reached only by a value outside the enumeration. With no default case, compilers can warn
    // when a new reason is left out.
    return "txt_purchase_declined";
}

}  // namespace dwellmix
