/*
 * Checks the rules by which the shop fills its slots, resets each day and rotates its packs. The
 * tests work on an IAPData alone and pass the time in, so no game has to run. Supply gathers the
 * table, the quotas and the dice for each call, which lets a test change the rows or quotas
 * between calls.
 */
#include <gmock/gmock.h>

#include "foundation/records/iap_data.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace dwellmix {
namespace {

/// Noon of a day of March 2026, whose first is a Sunday.
double March(int day) {
    return DateTime(2026, 3, day, 12).Stamp();
}

class ShopRules : public testing::Test {
protected:
    std::vector<ShopItemConfig> rows{{"coin", {{"Coin", "40"}}, VideoSlot::None, 1},
                                     {"gem", {{"Gem", "4"}}, VideoSlot::None, 2},
                                     {"first", {}, VideoSlot::First, 3},
                                     {"last", {}, VideoSlot::Last, 4}};
    Dice dice{1};
    IAPData shop{March(1)};

    ShopSupply Supply(int firstQuota = 8, int lastQuota = 7) { return {rows, firstQuota, lastQuota, dice}; }
    // Writes each slot as its ID and remaining count, so six slots can be compared as one text.
    std::string Offers() const {
        std::string text;
        for (const auto& slot : shop.ShopItemDatas) text += slot.ID + std::to_string(slot.Current) + ' ';
        return text;
    }
};

TEST_F(ShopRules, VideoSlotsFollowTheirQuotas) {
    shop.RefreshShopItem(Supply());
    EXPECT_EQ(Offers(), "first5 coin5 coin5 gem5 gem5 last7 ");
    shop.RefreshShopItemSlot2(Supply());
    EXPECT_EQ(shop.GetShopItemData(5, Supply())->Cost, (KeyValue{"Coin", "40"}));
    // A quota of 2 lowers the first video slot to 2, and a quota of 0 hands the last slot to a
    // coin row.
    shop.RefreshShopItem(Supply(2, 0));
    EXPECT_EQ(Offers(), "first2 coin5 coin5 gem5 gem5 coin5 ");
}

TEST_F(ShopRules, TheLookupEndsWhenTheTableHasNoCoinRow) {
    rows.erase(rows.begin());
    shop.RefreshShopItem(Supply());
    // With no coin row to give, the lookup must return null instead of searching on for ever.
    EXPECT_EQ(shop.GetShopItemData(4, Supply()), nullptr);
    EXPECT_EQ(shop.GetShopItemData(5, Supply())->ID, "last");
}

TEST_F(ShopRules, TheResetComesOnceADayAndSparesTheBoxPrices) {
    shop.SetUpIAPData(Supply(), March(1));
    shop.BuyEnergyByGem = 2;
    shop.BuyedDailyOfferPack = {true, true};
    shop.ShopBoxBuyTime = {1, 0, 0, 0};
    // An hour later on the same day, so the purchases stand.
    shop.SetUpIAPData(Supply(), March(1) + 3600);
    EXPECT_EQ(shop.BuyEnergyByGem, 2);

    shop.SetUpIAPData(Supply(), March(2));
    EXPECT_EQ(shop.BuyEnergyByGem, 0);
    EXPECT_THAT(shop.BuyedDailyOfferPack, testing::Each(false));
    EXPECT_EQ(shop.ShopBoxBuyTime[0], 1);

    shop.BuyEnergyByGem = 2;
    // The second of March is day 61 in both years, as neither is a leap year.
    shop.SetUpIAPData(Supply(), DateTime(2027, 3, 2, 9).Stamp());
    EXPECT_EQ(shop.BuyEnergyByGem, 2) << "only the day of the year is compared";
}

TEST_F(ShopRules, StarterPacksCycleUntilOneIsBought) {
    std::string cycle;
    // The last character of the product's name is its number. Pack 1 runs for three days, then
    // pack 2 for three, so day 7 begins the cycle again.
    for (int day = 1; day <= 10; ++day) cycle += shop.GetSaleOfTheDayPack1(March(day)).back();
    EXPECT_EQ(cycle, "1112221112");

    shop.BuyedStarterPack = true;
    EXPECT_EQ(shop.GetSaleOfTheDayPack1(March(1)), Product::SpecialOffer2);
    EXPECT_EQ(shop.GetSaleOfTheDayPack1(March(7)), Product::SpecialOffer1);
    EXPECT_EQ(shop.GetSaleOfTheDayPack2(March(2)), Product::Item2);
    EXPECT_EQ(shop.GetSaleOfTheDayPack2(March(5)), Product::SpecialOffer3);
}

}  // namespace
}  // namespace dwellmix
