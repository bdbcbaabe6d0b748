/*
 * Plays the shop through taps, as a player would, and checks both the screen and what ends up in
 * the save. A test builds a ShopGame, prepares a save, clock or table where it needs one, opens a
 * page and acts on tiles by their paths. Slot reads stock and prices from the live save, while
 * ReadSave gives the saved copy. Preparation comes before the page is opened, so that the page
 * starts from it.
 */
#include <gtest/gtest.h>

#include "foundation/clock/global_timer.h"
#include "platform/scene/widgets/button.h"
#include "tests/services/shop/shop_game.h"
#include "tests/support/watch_video.h"

namespace dwellmix {
namespace {

// Looks the slot up by its Slot field, not by its position, and dereferences the result at once,
// so the slot must exist. The reference follows the live save; copy it to keep an earlier state.
const ShopItemData& Slot(int slot) {
    return *FindBy(ShopGame::Save().IAPData.ShopItemDatas, &ShopItemData::Slot, slot);
}

/// Marks the present slots, so that a re-roll shows whatever it draws.
void EmptySlot1() {
    // Zero serves as a mark: a draw fills the stock to 5, so it shows even when the same item is
    // drawn again. This writes by position and Slot(1) reads by field, so the entry at index 1 has
    // to be the one for slot 1.
    ShopGame::Save().IAPData.ShopItemDatas[1].Current = 0;
}

void Watch(ShopGame& game, const std::string& tile) {
    game.Tap(tile + "/Video");
    WatchVideo(game);
}

TEST(Shop, StaysLockedUntilItsTaskAndShowsBoxesLater) {
    {
        // The block ends this game before the next one starts, because helpers such as Hud() and
        // ShopGame::Save() reach the running game globally.
        ShopGame game;
        StartAtHome(game, PreparedSave("0_1_8"));
        game.Run(3);
        // Asks for the shop directly, so the lock is tested beyond the missing button.
        Hud().ShowShop(ShopPage::Gems);
        for (const char* name : {"ShopButton", "StarterPack", "ShopPanel"}) EXPECT_FALSE(game.IsShown(name)) << name;
    }
    ShopGame game;
    game.Browse("Items", PreparedSave("0_1_9"));
    EXPECT_FALSE(game.IsShown("Signs/Boxes"));
    EXPECT_FALSE(game.IsShown("Box0"));
}

TEST(Shop, ASlotSellsFiveAndAShortPurseLeadsToThePacks) {
    ShopGame game;
    GameData save = PreparedSave("0_1_15");
    save.Gold = 10000;
    save.Gem = 0;
    game.Browse("Items", save);
    // A copy, because the purchases below change the live slot.
    const ShopItemData offer = Slot(1);

    // One tap more than the stock of five. The sixth must neither take coins nor queue an item,
    // which is why the gold falls by exactly five prices.
    for (int tap = 0; tap < 6; ++tap) game.Tap("Slot1/Buy");
    const GameData saved = ReadSave();
    EXPECT_EQ(saved.Gold, 10000 - 5 * offer.Cost.GetValueToInt());
    ASSERT_EQ(saved.ListItemInQueue.size(), 5U);
    EXPECT_EQ(saved.ListItemInQueue.back()->ID, offer.ID);
    EXPECT_EQ(game.analytics.Count("buy_item_coin"), 5);
    EXPECT_FALSE(ShopController::Instance()->CheckShowRelaxCorner);
    game.Run(3);
    game.Screenshot("shop_sold_out");

    game.Tap("Slot3/Buy");
    game.Glide();
    // With no gems the purchase fails, so the stock stays at 5 and the shop moves on to where gem
    // packs can be bought.
    EXPECT_EQ(Slot(3).Current, 5);
    EXPECT_TRUE(game.CanTap("gem6/Buy"));
}

TEST(Shop, ASlotShowsItsChainOverTheShop) {
    ShopGame game;
    game.Browse("Items");
    game.Tap("Slot1/Info");
    game.Run(0.5);
    EXPECT_FALSE(game.CanTap("Slot1/Buy"));
    game.Screenshot("shop_chain");
}

TEST(Shop, TheLastVideoSlotWaitsBetweenVideosAndThenSellsForCoins) {
    ShopGame game;
    game.Browse("Items");
    // Read before the first video, since watching uses the quota up and the loop needs the
    // starting number.
    const int quota = Ads().GetRemainQuota(AdPlacement::ShopItemSlot2);
    const int cooldown = Ads().GetAdsSettingByName(AdPlacement::ShopItemSlot2).adsCooldown;
    for (int video = 0; video < quota; ++video) {
        Watch(game, "Slot5");
        EXPECT_TRUE(game.IsShown("Slot5/Cooldown"));
        EXPECT_FALSE(game.IsShown("Slot5/Video"));
        // Two seconds beyond the cooldown, in quarter-second frames: a cooldown of 60 would take
        // 62 seconds, or 248 frames.
        game.Run(cooldown + 2, 0.25F);
    }
    EXPECT_EQ(std::ssize(ReadSave().ListItemInQueue), quota);
    EXPECT_TRUE(game.CanTap("Slot5/Buy"));
    // Once its videos are spent, the slot changes to a coin price with a full stock of 5.
    EXPECT_EQ(Slot(5).Cost.Key, Currency::Coin);
    EXPECT_EQ(Slot(5).Current, 5);
}

TEST(Shop, TheFirstVideoSlotGreysOutOnceItsVideosAreSpent) {
    ShopGame game;
    game.Browse("Items");
    // Two left means that two videos empty the slot. The stock is changed directly in the save, so
    // the page is left and opened again to pick it up.
    ShopGame::Save().IAPData.ShopItemDatas[0].Current = 2;
    game.Leave();
    game.Open("Items");
    const int cooldown = Ads().GetAdsSettingByName(AdPlacement::ShopItem).adsCooldown;
    for (int video = 0; video < 2; ++video) {
        ASSERT_TRUE(game.CanTap("Slot0/Video")) << video;
        Watch(game, "Slot0");
        game.Run(cooldown + 2, 0.25F);
    }
    EXPECT_EQ(Slot(0).Current, 0);
    EXPECT_TRUE(game.IsShown("Slot0/Video"));
    // The last cooldown has run out by now, so what disables the button is the empty stock and not
    // the wait.
    EXPECT_FALSE(game.IsShown("Slot0/Cooldown"));
    EXPECT_FALSE(game.Find<Button>("Slot0/Video").IsInteractable());
}

TEST(Shop, APayerWithTheStarterPackIsNeitherOfferedItNorTheEndOfAds) {
    ShopGame game;
    GameData save = PreparedSave("0_1_15");
    save.IAPData.BuyedStarterPack = true;
    save.user_iap_value = 1.99F;
    StartAtHome(game, save);
    game.Run(3);
    EXPECT_FALSE(game.IsShown("StarterPack"));
    EXPECT_FALSE(game.IsShown("ShopPanel"));
    // The offer must also stay away when it is asked for outright, not just when the home screen
    // would bring it up.
    ShopController::Instance()->ShowStarterPack();
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("ShopPanel"));

    game.Open("Coins");
    game.Run(0.6);
    EXPECT_TRUE(game.IsShown("coin1"));
    const auto badges = Target("RemovesAds").Matches();
    // Without a match the loop below would check nothing and still pass.
    ASSERT_FALSE(badges.empty());
    for (SceneObject* badge : badges) EXPECT_FALSE(game.IsShown(badge));
}

TEST(Shop, SlotsAreDrawnAgainForGemsForAVideoAndOnceAtNoon) {
    ShopGame game;
    // Two minutes before noon, which leaves time for both paid draws before the one at noon.
    game.clock.Set({2026, 3, 10, 11, 58, 0});
    game.Browse("Items");

    EmptySlot1();
    const int gems = game.Save().Gem;
    game.Tap("Refresh/Buy");
    EXPECT_EQ(game.Save().Gem, gems - 20);
    EXPECT_EQ(Slot(1).Current, 5);

    EmptySlot1();
    Watch(game, "Refresh");
    EXPECT_EQ(Slot(1).Current, 5);
    EXPECT_EQ(game.TextOf("Refresh/Quota"), std::to_string(Ads().GetRemainQuota(AdPlacement::ShopRefresh)));
    game.Run(2);
    EXPECT_FALSE(game.Find<Button>("Refresh/Video").IsInteractable());

    EmptySlot1();
    // Puts the timer half a minute behind the clock, so that the two reach noon at different
    // moments.
    GlobalTimer::Instance().UnixTimeStampNow -= 30;
    // Noon is at most 120 seconds away, so 130 leave a small margin.
    ASSERT_TRUE(game.RunUntil([] { return Slot(1).Current == 5; }, 130));
    EXPECT_EQ(game.clock.Now().Hour(), 12);
    EmptySlot1();
    // Forty seconds outlast the 30 by which the timer was set back, so a second draw at the
    // timer's own noon would refill the slot and show here.
    game.Run(40, 0.25F);
    EXPECT_EQ(Slot(1).Current, 0);
}

TEST(Shop, DailyOffersNeedTheNetworkAndMoveToTheEndOnceClaimed) {
    ShopGame game;
    game.Browse("Daily");
    EXPECT_TRUE(game.IsShown("ShopButton/Dot"));
    game.network.online = false;
    game.Tap("Offer0/Video");
    EXPECT_TRUE(game.ShowsText(Translate("txt_need_internet")));
    game.network.online = true;
    game.Run(3);

    EXPECT_EQ(game.TextOf("Offer0/Name"), "Piggy Bank");
    Watch(game, "Offer0");
    Watch(game, "Offer1");
    const GameData saved = ReadSave();
    ASSERT_EQ(saved.ListItemInQueue.size(), 2U);
    // The queue keeps the order in which the offers were claimed.
    EXPECT_EQ(saved.ListItemInQueue[0]->ID, "34_3_1");
    EXPECT_EQ(saved.ListItemInQueue[1]->ID, "21_7_1");
    EXPECT_EQ(saved.IAPData.BuyedDailyOfferPack, (std::array{true, true}));

    game.Leave();
    EXPECT_FALSE(game.IsShown("ShopButton/Dot"));
    game.Open("Daily");
    EXPECT_EQ(game.Find("Stalls/Content").Children().back()->name, "2");
    EXPECT_FALSE(game.Find<Button>("Offer1/Video").IsInteractable());
}

TEST(Shop, BoxesGetDearerAndFreeCoinsCoolDown) {
    ShopGame game;
    GameData save = PreparedSave("0_1_15");
    save.Gold = 5000;
    game.Browse("Boxes", save);
    const int base = DataController::Instance().GetItemDataBase("32_5_1")->Cost;
    game.Tap("Box2/Buy");
    game.Tap("Box2/Buy");
    EXPECT_EQ(game.TextOf("Box2/Buy"), std::to_string(base + 30));
    // Each purchase raises the price by 15: the first costs base, the second base + 15, and the
    // tile then asks base + 30. With a base of 100, 5000 coins would become 4785.
    const int gold = 5000 - 2 * base - 15;
    EXPECT_EQ(ReadSave().Gold, gold);
    EXPECT_EQ(ReadSave().IAPData.ShopBoxBuyTime, (std::vector{0, 0, 2, 0}));

    game.GoTo("Coins");
    Watch(game, "FreeCoins");
    // The reward varies from 20 to 40 coins, both included, so the test checks a range.
    EXPECT_GE(ReadSave().Gold, gold + 20);
    EXPECT_LE(ReadSave().Gold, gold + 40);
    // Coming back to the page shows that the cooldown outlasts it, and that using up the free
    // coins leaves the dot on the gems alone.
    game.Leave();
    game.Open("Coins");
    EXPECT_TRUE(game.IsShown("FreeCoins/Cooldown"));
    EXPECT_FALSE(game.IsShown("Signs/Coins/Dot"));
    EXPECT_TRUE(game.IsShown("Signs/Gems/Dot"));
}

TEST(Shop, ASlotThatTheTableCannotFillIsHidden) {
    ShopGame game;
    // A table with a single row is enough for slot 1 but leaves slot 2 without an item. It must be
    // in place before Browse opens the page.
    game.SetPackaged("tables/Shop_Item_Config.json",
                     R"([{"ID": "3_1_4", "Cost": [{"Key": "Gem", "Value": "5"}], "Ads": 0, "Type_ID": 3}])");
    game.Browse("Items");
    EXPECT_TRUE(game.IsShown("Slot1"));
    EXPECT_FALSE(game.IsShown("Slot2"));
}

/// The tiles down the left edge keep clear of one another and of the time tag that hangs below the sale's.
void ExpectOffersApart(ShopGame& game) {
    const Rect tag = game.Find("SeasonSale/Time").WorldBox();
    std::vector<Rect> above;
    for (const SceneObject* tile : game.Find("Offers").Children()) {
        if (!tile->IsActive()) continue;
        const Rect box = tile->WorldBox();
        // The tag hangs from this tile, so touching it is expected there.
        if (tile->name != "SeasonSaleSlot") {
            EXPECT_FALSE(tag.Overlaps(box)) << tile->name;
        }
        // Comparing with the earlier tiles alone still covers each pair once.
        for (const Rect& other : above) {
            EXPECT_FALSE(other.Overlaps(box)) << tile->name;
        }
        above.push_back(box);
    }
    // Guards against passing with too few tiles on show to overlap.
    EXPECT_GE(above.size(), 3U);
}

TEST(Shop, EveryPageIsWithinReachOnEveryScreenShape) {
    // The shapes are 16:9, 4:3 and 21:9.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1920, 1440}, {2520, 1080}}) {
        ShopGame game;
        game.clock.Set({2021, 12, 28, 10});
        game.Arrive();
        // Resized after arrival, so the layout has to follow a change while the game runs.
        game.SetWindowSize(width, height);
        const std::string shape = fmt::format("{}x{}", width, height);
        // Waits for the page to settle, then taps are tried at its first and last tile: if both
        // ends can be reached, the page fits the shape.
        const auto look = [&](const std::string& page, const char* first, const char* last) {
            game.Run(0.6);
            EXPECT_TRUE(game.CanTap(first) && game.CanTap(last)) << page;
            game.Screenshot(fmt::format("shop_{}_{}", shape, page));
        };
        look("Starter", "Starter/starter1/Buy", "Starter/spoffer2/Buy");
        game.Leave();
        look("Hud", "StarterPack", "ShopButton");
        ExpectOffersApart(game);
        game.Tap("SeasonSale");
        look("Season", "season1/Buy", "season2/Buy");
        game.Leave();
        game.Open("Sale");
        const std::array<const char*, 3> stalls[]{{"Sale", "Main/starter1/Buy", "Main/spoffer2/Buy"},
                                                  {"Daily", "Offer0/Video", "Offer1/Video"},
                                                  {"Items", "Slot0/Video", "Refresh/Buy"},
                                                  {"Boxes", "Box0/Buy", "Box3/Buy"},
                                                  {"Gems", "FreeGems/Video", "gem6/Buy"},
                                                  {"Coins", "FreeCoins/Video", "coin6/Buy"}};
        for (const auto& [stall, first, last] : stalls) {
            game.GoTo(stall);
            look(stall, first, last);
        }
    }
}

}  // namespace
}  // namespace dwellmix
