/*
 * Checks the shop's rules as plain functions, without starting a game: when slots are drawn anew,
 * how prices rise, which panel a button leads to and how a price is written. Most are tables of
 * input and expected result, so a new case is a new row.
 */
#include "services/shop/shop_rules.h"

#include <gtest/gtest.h>

#include "foundation/records/iap_data.h"
#include "platform/purchasing.h"

namespace dwellmix {
namespace {

TEST(ShopRules, SlotsAreDueAfterEachNoonAndMidnight) {
    const auto at = [](int day, int hour, int minute = 0) { return DateTime(2026, 3, day, hour, minute); };
    const struct {
        DateTime drawn, now;
        // The slots are due when noon or midnight lies between the two moments, even if only a
        // minute has passed. A full day is due too, though both ends are mornings. With the clock
        // set back, four hours across noon count and an hour and a half does not. An empty stamp
        // is due at once.
        bool due;
    } cases[]{
        {at(10, 0), at(10, 11, 59), false},  {at(10, 11, 59), at(10, 12), true}, {at(10, 12), at(10, 23, 59), false},
        {at(10, 23, 59), at(11, 0), true},   {at(10, 9), at(11, 9), true},       {at(10, 13), at(10, 9), true},
        {at(10, 12, 30), at(10, 11), false}, {DateTime(), at(10, 9), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHalfDayOver(c.drawn, c.now), c.due) << c.drawn.ToString() << " to " << c.now.ToString();
    }
}

TEST(ShopRules, PricesRiseWithEachPurchase) {
    EXPECT_EQ(BoxPrice(100, 2), 130);
    int bought = 0;
    // Starting at 50 and rising by 25, the fourth price would be 125 but is held at the limit of
    // 100.
    for (const int price : {50, 75, 100, 100}) EXPECT_EQ(EventItemPrice(50, 25, 100, bought++), price);
}

TEST(ShopRules, TheBoardsButtonLeadsToWhatIsLeft) {
    const struct {
        std::array<bool, 2> offers, sales;
        ShopPanel panel;
    } cases[]{
        {{true, false}, {true, true}, ShopPanel::DailyOffers},
        {{true, true}, {true, false}, ShopPanel::Sale},
        {{true, true}, {true, true}, ShopPanel::Items},
    };
    // The panels are tried in order: daily offers while one is unbought, then the sale, and the
    // items when both are sold out.
    for (const auto& c : cases) {
        IAPData shop;
        shop.BuyedDailyOfferPack = c.offers;
        shop.BuyedSaleOfTheDayPack = c.sales;
        EXPECT_EQ(MostTemptingPanel(shop), c.panel);
    }
}

TEST(ShopRules, PriceLabelsNameTheCurrency) {
    // Spaces are trimmed and the currency's letter case is ignored. Dollars become a sign after
    // the number, and another currency keeps its code.
    EXPECT_EQ(PriceLabel({"", " 1.99 ", "Usd"}), "1.99$");
    EXPECT_EQ(PriceLabel({"", "1,99", "EUR"}), "1,99EUR");
}

TEST(ShopRules, PriceLabelsKeepTheStoresOwnForm) {
    // A price that already carries its sign is only trimmed. The code is not added, whichever side
    // the sign is on.
    EXPECT_EQ(PriceLabel({"", " $1.99 ", "USD"}), "$1.99");
    EXPECT_EQ(PriceLabel({"", "1,99 €", "EUR"}), "1,99 €");
    EXPECT_EQ(PriceLabel({"", "¥160", "JPY"}), "¥160");
}

}  // namespace
}  // namespace dwellmix
