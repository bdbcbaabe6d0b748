/*
 * Fills the shop's slots with random offers and chooses the sale packs. `SetUpIAPData` is the
 * daily entry: on a new day it resets the purchase marks, picks the packs and has
 * `RefreshShopItem` redraw the slots. Each draw looks at the offers already in `ShopItemDatas`, so
 * an offer has to be stored before the next one is drawn. The rows, video quotas and dice come
 * from the caller's `ShopSupply`.
 */
#include "foundation/records/iap_data.h"

#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

constexpr int kLastSlot = kShopItemSlots - 1;
constexpr int kPurchasesPerSlot = 5;
/// Draws that a slot gets to find a family that is not on offer yet.
constexpr int kDrawsPerSlot = 7;
constexpr int kDaysPerStarterPack = 3;

/// From Sunday.
using WeekOfPacks = std::array<std::string_view, 7>;
using namespace Product;
// `GetIndexSaleOfTheDay` tells the two places apart by pack id, so the tables name different packs
// for the same weekday.
constexpr WeekOfPacks kFirstSalePacks{SpecialOffer2, Item1, SpecialOffer1, Item1, SpecialOffer2, Item1, SpecialOffer1};
constexpr WeekOfPacks kSecondSalePacks{SpecialOffer3, Item2, SpecialOffer2, Item2, SpecialOffer3, Item2, SpecialOffer2};

int DayOfYear(double stamp) {
    return DateTime::FromStamp(stamp).DayOfYear();
}

std::string PackOfTheDay(const WeekOfPacks& week, double now) {
    const DateTime aSunday(2000, 1, 2);
    const int days = int((DateTime::FromStamp(now).Date() - aSunday) / kSecondsPerDay);
    const int length = int(week.size());
    // Index 0 is Sunday. The second remainder keeps earlier dates in range: one day before gives
    // -1, then (-1 + 7) % 7 = 6, a Saturday.
    return std::string(week[(days % length + length) % length]);
}

/// Null when no row qualifies.
const ShopItemConfig* Draw(const IAPData& shop, const ShopSupply& supply,
                           const std::function<bool(const ShopItemConfig&)>& qualifies) {
    // These point into `supply.rows`, so callers copy what they need into a `ShopItemData`.
    std::vector<const ShopItemConfig*> candidates;
    for (const auto& row : supply.rows) {
        if (qualifies(row)) candidates.push_back(&row);
    }
    const ShopItemConfig* drawn = nullptr;
    // Draws may repeat a row. The last one stands even if its type is already on offer, so a short
    // table can still fill the slot.
    for (int draw = 0; draw < kDrawsPerSlot && !candidates.empty(); ++draw) {
        drawn = supply.dice.Pick(candidates);
        if (!shop.ShopItemDatasContainItemType(drawn->Type_ID)) break;
    }
    return drawn;
}

std::optional<ShopItemData> DrawForCurrency(const IAPData& shop, const ShopSupply& supply, std::string_view currency,
                                            int slot) {
    // Having a price in the currency is what qualifies a row, which makes the dereference below
    // valid.
    const auto* row = Draw(shop, supply, [&](const ShopItemConfig& config) { return config.GetCost(currency); });
    if (!row) return std::nullopt;
    return ShopItemData{row->ID, slot, *row->GetCost(currency), VideoSlot::None, row->Type_ID, kPurchasesPerSlot};
}

/// A coin item takes the place when there are no videos or no rows for it.
void AddVideoSlot(IAPData& shop, const ShopSupply& supply, VideoSlot kind, int slot, int videos) {
    const auto* row = videos > 0 ? Draw(shop, supply, [&](const auto& config) { return config.Ads == kind; }) : nullptr;
    if (row) {
        shop.ShopItemDatas.push_back({row->ID, slot, {}, kind, row->Type_ID, videos});
    } else {
        shop.GetRandomShopItemData(Currency::Coin, supply);
    }
}

}  // namespace

IAPData::IAPData(double now)
    : StarterPackTimeStamp(now),
      RefreshTimeStamp(now),
      SaleOfTheDayPack{std::string(Starter1), GetSaleOfTheDayPack2(now)} {}

void IAPData::SetUpIAPData(const ShopSupply& supply, double now) {
    // An empty list forces the refresh even on the same day, as in a new save, whose stamp is
    // already today's.
    if (DayOfYear(RefreshTimeStamp) == DayOfYear(now) && !ShopItemDatas.empty()) return;
    RefreshTimeStamp = now;
    SaleOfTheDayPack = {GetSaleOfTheDayPack1(now), GetSaleOfTheDayPack2(now)};
    BuyedSaleOfTheDayPack = {false, false};
    // The first offer stays marked as bought until `ClaimPiggyTimeStamp` has passed; the second
    // opens again.
    BuyedDailyOfferPack = {now <= ClaimPiggyTimeStamp, false};
    BuyEnergyByGem = 0;
    RefreshShopItem(supply);
}

void IAPData::RefreshShopItem(const ShopSupply& supply) {
    // Clearing comes first because the draws below take both their slot numbers and the types to
    // avoid from this list.
    ShopItemDatas.clear();
    // A quota of 8 is cut to 5 and one of 3 stays 3; at 0 or below a coin item is drawn instead.
    AddVideoSlot(*this, supply, VideoSlot::First, 0, std::min(supply.firstSlotQuota, kPurchasesPerSlot));
    for (const auto currency : {Currency::Coin, Currency::Coin, Currency::Gem, Currency::Gem}) {
        GetRandomShopItemData(currency, supply);
    }
    AddVideoSlot(*this, supply, VideoSlot::Last, kLastSlot, supply.lastSlotQuota);
}

void IAPData::GetRandomShopItemData(std::string_view typeCost, const ShopSupply& supply) {
    // The count before the addition becomes the slot: with two offers held, the new one gets slot
    // 2. If no row has such a price, the list stays as it is.
    if (auto drawn = DrawForCurrency(*this, supply, typeCost, int(ShopItemDatas.size()))) {
        ShopItemDatas.push_back(std::move(*drawn));
    }
}

void IAPData::RefreshShopItemSlot2(const ShopSupply& supply) {
    // Drawn before the old offer is erased, so that the old type still counts as on offer and is
    // avoided while draws remain.
    auto drawn = DrawForCurrency(*this, supply, Currency::Coin, kLastSlot);
    std::erase_if(ShopItemDatas, [](const ShopItemData& offer) { return offer.Slot == kLastSlot; });
    if (drawn) ShopItemDatas.push_back(std::move(*drawn));
}

ShopItemData* IAPData::GetShopItemData(int slot, const ShopSupply& supply) {
    // Counts steps rather than testing the list's size, so the loop ends even when no row has a
    // coin price.
    for (auto count = ShopItemDatas.size(); count < kShopItemSlots; ++count) {
        GetRandomShopItemData(Currency::Coin, supply);
    }
    // Null when no offer has the slot. The pointer leads into `ShopItemDatas`, so it must not be
    // kept across a refresh.
    return FindBy(ShopItemDatas, &ShopItemData::Slot, slot);
}

bool IAPData::ShopItemDatasContainItemType(int typeID) const {
    return FindBy(ShopItemDatas, &ShopItemData::Type_ID, typeID) != nullptr;
}

int IAPData::GetIndexSaleOfTheDay(std::string_view packID) const {
    // An id that matches neither pack also gives 0.
    return SaleOfTheDayPack[0] != packID && SaleOfTheDayPack[1] == packID ? 1 : 0;
}

std::string IAPData::GetSaleOfTheDayPack1(double now) {
    if (BuyedStarterPack) return PackOfTheDay(kFirstSalePacks, now);
    // Until the starter pack is bought, two packs alternate. With a stamp on day 100, days 100 to
    // 102 give the first and 103 to 105 the second.
    const int days = DayOfYear(now) - DayOfYear(StarterPackTimeStamp);
    if (days < kDaysPerStarterPack) return std::string(Starter1);
    if (days < 2 * kDaysPerStarterPack) return std::string(Starter2);
    // Starts a new cycle from the day of this call, so a refresh on day 110 counts from 110, not
    // from 106.
    StarterPackTimeStamp = now;
    return std::string(Starter1);
}

std::string IAPData::GetSaleOfTheDayPack2(double now) {
    return PackOfTheDay(kSecondSalePacks, now);
}

}  // namespace dwellmix
