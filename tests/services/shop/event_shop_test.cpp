/*
 * Exercises the shop inside an event, where items are bought with gems and packs with money. One
 * test follows a slot's rising price through purchases, a refusal and a reopened game. The other
 * repeats a purchase of each sort in several events and checks that items and sale flags stay
 * apart from those of the home shop.
 */
#include <gtest/gtest.h>

#include "tests/support/event_game.h"

namespace dwellmix {
namespace {

TEST(EventShop, PricesRiseWithinTheEventAndOutlastARestart) {
    EventGame game;
    // Seven gems pay for exactly the first two purchases, so the third tap finds none left.
    game.save.Gem = 7;
    game.Prepare(1);
    game.Open(1);
    game.Tap("ShopButton");
    game.Run(1);
    game.Tap("Slot2/Buy");
    game.Tap("Slot2/Buy");

    const GameData saved = ReadSave();
    EXPECT_EQ(saved.Gem, 0);
    // The count of purchases is kept with the event in the save, which is how the higher price
    // survives the reopening below.
    EXPECT_EQ(saved.CurrentGameEvent->GetIAPShopSlot(2), 2);
    ASSERT_FALSE(saved.CurrentGameEvent->ListItemInQueue.empty());
    EXPECT_EQ(saved.CurrentGameEvent->ListItemInQueue.back()->ID, "1004_1_4");
    EXPECT_EQ(game.analytics.Count("game_event_1_buy_item_gem"), 2);

    // A purchase that cannot be paid leaves the count at 2 and leads to the gem packs.
    game.Tap("Slot2/Buy");
    game.Run(2);
    EXPECT_EQ(game.Event().GetIAPShopSlot(2), 2);
    EXPECT_TRUE(game.CanTap("gem6/Buy"));

    game.Reopen(60);
    game.Tap("ShopButton");
    EXPECT_EQ(game.TextOf("Slot2/Buy"), "5");
}

TEST(EventShop, EachEventSellsItsOwnItemsAndPacksThatAreNoSale) {
    for (const int event : {1, 2, EventGame::kSeason}) {
        SCOPED_TRACE(event);
        EventGame game;
        game.clock.Set({2021, 12, 28, 10});
        game.Prepare(event);
        game.Open(event);
        // Each event is also shown in a window of a different shape: very wide, tall and ordinary.
        game.SetWindowSize(event == 1 ? 2520 : 1920, event == 2 ? 1440 : 1080);
        game.Tap("ShopButton");
        game.Run(1);
        game.Screenshot(fmt::format("shop_event_{}", event));

        game.Tap("Slot0/Buy");
        // The new item must be found in the event's own table.
        EXPECT_NE(EventData().GetItemDataBase(game.Event().ListItemInQueue.back()->ID), nullptr);

        // Read after the slot has been bought, so its price does not blur the 120 gems that the
        // pack adds.
        const int gems = ReadSave().Gem;
        game.Tap("Signs/Packs");
        game.Run(2);
        game.Tap("season1/Buy");
        game.Tap("TestSheet/Buy");
        game.Run(1);
        game.Screenshot(fmt::format("shop_event_{}_packs", event));
        EXPECT_EQ(ReadSave().Gem, gems + 120);
        // Buying a pack here must not mark the home shop's sale packs as sold.
        EXPECT_EQ(ReadSave().IAPData.BuyedSaleOfTheDayPack, (std::array{false, false}));

        game.Tap("ShopPanel/Close");
        game.Run(0.3);
        EXPECT_FALSE(game.IsShown("ShopPanel"));
    }
}

}  // namespace
}  // namespace dwellmix
