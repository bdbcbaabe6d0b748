// The shops' prices and choices. The day's catalogue is drawn by `IAPData`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace dwellmix {

struct IAPData;
struct StoreProduct;
enum class PurchaseFailure;

/// The stalls of the home shop's main page, and of an event's shop.
enum class ShopPanel { Sale = 1, DailyOffers, Items, Boxes, Coins, Gems };
enum class EventShopPanel { Items = 1, Coins, Gems, Packs };

inline constexpr std::array<std::string_view, 4> ShopTabBoxID{"30_5_1", "31_5_1", "32_5_1", "33_5_1"};
inline constexpr std::array<std::string_view, 2> kDailyOfferItems{"34_3_1", "21_7_1"};
inline constexpr int kRefreshGemCost = 20;
inline constexpr int kStarterPackSeconds = 3 * kSecondsPerDay;

/// Whether item slots that were drawn at `drawn` are due to be drawn again: after each noon and each midnight.
bool IsHalfDayOver(DateTime drawn, DateTime now);
bool IsMorning(DateTime now);

int BoxPrice(int basePrice, int bought);
int EventItemPrice(int baseCost, int step, int maxCost, int bought);

/// Where the board's shop button leads: to what is free, else to what is on sale, else to the items.
ShopPanel MostTemptingPanel(const IAPData& shop);
/// The two of the season's four packs that a player of that tier is shown.
std::array<std::size_t, 2> SeasonPacksForTier(int tier);
int StarterSavingPercent(const IAPData& shop);

bool IsStarterPack(std::string_view productId);
/// The store's own "$1.99" or "1,99 €" as it is; a bare "1.99" as "1.99$", or "1,99EUR".
std::string PriceLabel(const StoreProduct& product);
/// The text key of the plain line that tells the player why a purchase failed.
std::string_view FailureTextKey(PurchaseFailure reason);

}  // namespace dwellmix
