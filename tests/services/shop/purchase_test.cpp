/*
 * Follows a real-money purchase from the tap on a price to the store's confirmation, and breaks it
 * off at each point between. A payment stays unconfirmed at the store until the grant has been
 * saved, and unconfirmed payments are delivered again at the next home scene. The tests therefore
 * compare three things: the gold in memory, the save on disk and the number of payments the store
 * still holds. Most end with a kill and a restart to show that nothing is lost or paid twice.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/purchasing.h"
#include "platform/scene/widgets/button.h"
#include "services/shop/purchase/iap_transaction_status.h"
#include "services/shop/purchase/store_listener.h"
#include "tests/services/shop/shop_game.h"

namespace dwellmix {
namespace {

// The gold that coin1 grants, as the tests below expect it.
constexpr int kSmallCoinPack = 500;

// Counts payments taken but not yet confirmed. Zero means that the store will not deliver anything
// again.
std::size_t OwedByStore() {
    return platform::Purchasing().Unconfirmed().size();
}

// The game is killed and not closed in order, so only what was already on disk survives. The two
// seconds at home give outstanding payments time to be granted.
void ComeBack(ShopGame& game) {
    game.Kill();
    game.Start();
    EnterHome(game);
    game.Run(2);
}

TEST(Purchase, APaidPackIsGrantedSavedAndConfirmedOnce) {
    ShopGame game;
    game.Arrive();
    // A copy, since Save returns a reference whose numbers change with the purchase.
    const GameData before = game.Save();
    EXPECT_EQ(game.TextOf("Starter/starter1/Buy"), "$1.99");

    game.Tap("Starter/starter1/Buy");
    EXPECT_EQ(game.TextOf("PurchaseStatus/Status"), "Processing");
    game.Screenshot("shop_test_sheet");
    EXPECT_TRUE(game.ShowsText("Starter Pack\n$1.99")) << "the sheet names the pack and its price as a store does";
    EXPECT_FALSE(game.ShowsText("vantoro.dwellmix"));
    game.Tap("TestSheet/Buy");
    game.Step(2);

    EXPECT_FALSE(game.IsShown("PurchaseStatus"));
    const GameData saved = ReadSave();
    EXPECT_EQ(saved.Gem, before.Gem + 150);
    EXPECT_EQ(saved.Gold, before.Gold + 1000);
    EXPECT_EQ(saved.Energy, before.Energy + 100);
    EXPECT_FLOAT_EQ(saved.user_iap_value, 1.99F);
    EXPECT_TRUE(saved.IAPData.BuyedStarterPack);
    // The starter pack also uses up the first of the two sale packs.
    EXPECT_EQ(saved.IAPData.BuyedSaleOfTheDayPack, (std::array{true, false}));
    EXPECT_FALSE(game.Find<Button>("Starter/starter1/Buy").IsInteractable());
    EXPECT_EQ(game.analytics.Count("earn_energy"), 1);
    EXPECT_EQ(game.analytics.Count("iap_on_task"), 1);
    EXPECT_EQ(OwedByStore(), 0U);

    game.Leave();
    EXPECT_FALSE(game.IsShown("StarterPack"));
    ComeBack(game);
    EXPECT_EQ(game.Save().Gold, saved.Gold);
    // Once the pack is bought, asking for its page must not open the shop at all.
    HomeShop().ShowStarterPack();
    EXPECT_FALSE(game.IsShown("ShopPanel"));
}

TEST(Purchase, AFailureGrantsNothingAndSaysWhy) {
    ShopGame game;
    game.Browse("Coins");
    const int gold = game.Save().Gold;
    const auto tapTwice = [&](double gap) {
        game.TapAt({0, 0});
        game.Run(gap);
        game.TapAt({0, 0});
        game.Step();
    };

    game.Purchase("coin1", "Cancel");
    EXPECT_EQ(game.TextOf("PurchaseStatus/Status"), "Failed");
    EXPECT_TRUE(game.ShowsText("The purchase was cancelled. Nothing was charged."));
    EXPECT_FALSE(game.ShowsText("vantoro.dwellmix") || game.ShowsText("Double tap"));
    game.Screenshot("shop_purchase_failed");
    // A second failure is reported while the first is still on show, and it must not replace the
    // text the player is reading.
    IAPTransactionStatus::Instance().ShowStatus(false, "vantoro.dwellmix.coin2", PurchaseFailure::Declined);
    EXPECT_TRUE(game.ShowsText("The purchase was cancelled.")) << "the first failure keeps its message";
    // The message goes by itself between six and a half and seven and a half seconds after this
    // point.
    game.Run(6.5);
    EXPECT_TRUE(game.IsShown("PurchaseStatus"));
    game.Run(1);
    EXPECT_FALSE(game.IsShown("PurchaseStatus"));

    game.Purchase("coin1", "Fail");
    EXPECT_TRUE(game.ShowsText("The payment was declined."));
    // Taps 0.3 seconds apart do not count as a double tap, while the later pair, 0.1 apart, closes
    // the message.
    tapTwice(0.3);
    EXPECT_TRUE(game.IsShown("PurchaseStatus"));
    // The pause keeps the last slow tap from pairing with the first of the quick ones.
    game.Run(0.5);
    tapTwice(0.1);
    EXPECT_FALSE(game.IsShown("PurchaseStatus"));

    game.network.online = false;
    // Offline there is no sheet to answer, so the price is tapped directly and Purchase is not
    // used.
    game.Tap("coin1/Buy");
    game.Step(2);
    EXPECT_TRUE(game.ShowsText("The store cannot be reached."));
    EXPECT_EQ(game.Save().Gold, gold);
    EXPECT_EQ(game.Save().user_iap_value, 0);
    EXPECT_EQ(OwedByStore(), 0U);
}

TEST(Purchase, WhatIsPaidOutOfTheButtonsHearingArrivesAtTheNextHomeScene) {
    const auto pay = [](ShopGame& game) {
        game.Tap("coin1/Buy");
        // Emitting the click runs no frame afterwards, so the payment is made but the grant has
        // not happened yet.
        game.Find<Button>("TestSheet/Buy").Clicked.Emit();
    };
    const std::pair<const char*, std::function<void(ShopGame&)>> cases[]{
        {"paid while the game is closed", [](ShopGame& game) { game.Purchase("coin1", "Later"); }},
        {"the game dies between payment and grant", pay},
        {"the button has gone",
         [&](ShopGame& game) {
             pay(game);
             // The shop disappears after the payment and before the grant, so no button is there
             // to hear the result.
             game.Find("ShopPanel").SetActive(false);
             game.Run(2);
             EXPECT_FALSE(game.IsShown("PurchaseStatus"));
         }},
    };
    for (const auto& [name, play] : cases) {
        SCOPED_TRACE(name);
        ShopGame game;
        game.Browse("Coins");
        const int gold = game.Save().Gold;
        play(game);
        EXPECT_EQ(game.Save().Gold, gold);

        // The first visit delivers the payment, and the second shows that it is not delivered
        // again.
        for (int visit = 0; visit < 2; ++visit) {
            ComeBack(game);
            EXPECT_EQ(ReadSave().Gold, gold + kSmallCoinPack);
            EXPECT_EQ(OwedByStore(), 0U);
        }
    }
}

TEST(Purchase, TheStoreIsNotToldUntilTheGrantHasBeenSaved) {
    ShopGame game;
    game.Browse("Coins");
    const int gold = game.Save().Gold;
    // No file can take the place of a folder.
    const std::string path = platform::Files().DataPath("data.dat");
    std::filesystem::remove(path);
    // With a folder in its place the save file cannot be written, so every save fails from here
    // on.
    std::filesystem::create_directory(path);

    game.Purchase("coin1");
    // The player has the gold in memory, but the store still holds the payment because the grant
    // is not on disk.
    EXPECT_EQ(game.Save().Gold, gold + kSmallCoinPack);
    EXPECT_EQ(OwedByStore(), 1U);

    // The folder is empty, so it can be removed like a file. Pausing then saves the game, and that
    // save is what releases the confirmation.
    std::filesystem::remove(path);
    game.SetPaused(true);
    EXPECT_EQ(OwedByStore(), 0U);
    EXPECT_EQ(ReadSave().Gold, gold + kSmallCoinPack);
}

TEST(Purchase, DeathOnEitherSideOfTheSavePaysOnce) {
    for (const bool isSaved : {false, true}) {
        SCOPED_TRACE(isSaved ? "after the save" : "before the save");
        ShopGame game;
        game.Browse("Coins");
        const int gold = game.Save().Gold;
        game.Tap("coin1/Buy");
        game.Find<Button>("TestSheet/Buy").Clicked.Emit();

        // The listener's own steps, which a test cannot stop half way.
        game.Save().Gold += kSmallCoinPack;
        // The mark goes into the game's data beside the gold, so one save stores both or neither.
        // Without the save the payment is granted anew, and with it the mark prevents a second
        // grant.
        StoreListener::Instance().MarkGranted(platform::Purchasing().Unconfirmed().at(0));
        if (isSaved) WriteSave(game.Save());

        ComeBack(game);
        EXPECT_EQ(ReadSave().Gold, gold + kSmallCoinPack);
        EXPECT_EQ(OwedByStore(), 0U);
    }
}

TEST(Purchase, APackThatTheShopsTableLacksIsStillDelivered) {
    ShopGame game;
    // The table is emptied before the game starts, so no pack in it describes coin1 when the
    // payment comes in.
    game.SetPackaged("tables/IAP_Config.json", R"({"packs": []})");
    game.Browse("Coins");
    const int gold = game.Save().Gold;
    game.Purchase("coin1");
    ComeBack(game);
    EXPECT_EQ(ReadSave().Gold, gold + kSmallCoinPack);
}

TEST(Purchase, ALimitedPackRunsOutForGood) {
    ShopGame game;
    game.clock.Set({2021, 12, 28, 10});
    game.Arrive();
    game.Leave();
    game.Tap("SeasonSale");
    EXPECT_FALSE(game.IsShown("season3"));
    for (const char* left : {"2", "1", "0"}) {
        // Three purchases are allowed, and the label counts down what is left after each.
        game.Purchase("season1");
        EXPECT_EQ(game.TextOf("season1/Quota"), left);
    }
    // A season pack has its own quota and leaves the sale flags alone.
    EXPECT_EQ(game.Save().IAPData.BuyedSaleOfTheDayPack, (std::array{false, false}));

    ComeBack(game);
    ShopController::Instance()->ShowSSEventPack();
    // The quota of zero must survive the restart, so the button stays dead.
    EXPECT_FALSE(game.Find<Button>("season1/Buy").IsInteractable());
    EXPECT_FALSE(game.IsShown("season2/RemovesAds"));
}

}  // namespace
}  // namespace dwellmix
