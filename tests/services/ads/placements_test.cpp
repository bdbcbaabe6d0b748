// Every place where the game shows an ad, reached by tapping in the scenes as they ship.
#include <gtest/gtest.h>

#include "foundation/store/player_classify_controller.h"
#include "tests/services/shop/shop_game.h"
#include "tests/support/board_game.h"
#include "tests/support/home_screen.h"
#include "tests/support/watch_video.h"

namespace dwellmix {
namespace {

using Way = std::function<void(ShopGame&)>;

// The two cells must differ, because Start puts an item on each of them in the same save.
constexpr Point kBubble{2, 2};
constexpr Point kEmptyProducer{4, 4};

/// A player who has met two interstitials already.
void Start(ShopGame& game) {
    // Everything is written into the save before StartInRoom loads it. The stamps come from the
    // game's own clock and not from the machine's, so the bubble and the producer have an age of
    // zero in game time.
    GameData save = PreparedSave("0_4_1");
    save.canShowRemoveAds = 2;
    Put(save, "3_1_2", kBubble, ITEM_STATUS::DOUBLE_BUBBLE)->BubbleTimeStamp = game.clock.Now().Stamp();
    Put(save, "1_2_5", kEmptyProducer)->DropItemTimeStamp = game.clock.Now().Stamp();
    game.adNetwork.SetStocked(true);
    StartInRoom(game, save);
}

Way Taps(const std::vector<std::string>& buttons) {
    // The buttons are captured by copy, since the returned Way outlives the list it was built
    // from.
    return [=](ShopGame& game) {
        for (const std::string& button : buttons) {
            game.Tap(button);
            // Time passes after each tap so that the panel one button opens can arrive before the
            // next button, which may lie inside it, is tapped.
            game.Run(1);
        }
    };
}

Way InShop(const std::string& stall, const std::string& button) {
    // Open starts from ShopButton, so this way works only from a screen where that button can be
    // tapped.
    return [=](ShopGame& game) {
        game.Open(stall);
        game.Tap(button);
    };
}

Way OnBoard(Point cell, const std::string& button) {
    return [=](ShopGame& game) {
        GoToBoard(game);
        // The first tap selects the item in the cell, and the button tapped next belongs to that
        // item.
        game.TapAt(BoardGame::Where(cell));
        game.Tap(button);
    };
}

TEST(Placements, EachVideoIsReachedAndCountsAgainstItsOwnQuota) {
    // Ad_EnergyItem stands here twice because two different buttons lead to it. Each row gets a
    // game of its own, so the first route does not use up quota that the second is measured
    // against.
    const std::pair<const char*, Way> ways[]{
        {"Ad_Bubble", OnBoard(kBubble, "BtnUnlockAds")},
        {"Ad_ItemRecharge", OnBoard(kEmptyProducer, "BtnSpeedUpAds")},
        {"Ad_EnergyItem", Taps({"Energy/Plus", "BuyEnergy/Video"})},
        {"Ad_EnergyItem", InShop("Daily", "Offer1/Video")},
        {"Ad_PiggyItem", InShop("Daily", "Offer0/Video")},
        {"Ad_ShopItem", InShop("Items", "Slot0/Video")},
        {"Ad_item_slot2", InShop("Items", "Slot5/Video")},
        {"Ad_ShopRefresh", InShop("Items", "Refresh/Video")},
        {"Ad_Coin", InShop("Coins", "FreeCoins/Video")},
        {"Ad_Gem", InShop("Gems", "FreeGems/Video")},
        {"Ad_remove_full", Taps({"NoAds", "NoAdsPanel/Watch"})},
        {"Ad_Relax", Taps({"FreeVideos", "VideoAdsPanel/Watch"})},
    };
    for (const auto& [placement, way] : ways) {
        SCOPED_TRACE(placement);
        ShopGame game;
        Start(game);
        // Read before the way is walked, so that the check after the video sees a drop and needs
        // no knowledge of the starting quota.
        const int quota = Ads().GetRemainQuota(placement);
        way(game);
        WatchVideo(game);
        EXPECT_LT(Ads().GetRemainQuota(placement), quota);
        EXPECT_EQ(game.analytics.Count("ads_reward_complete"), 1);
    }
}

TEST(Placements, EachInterstitialComesOnceItsRequestsHaveBeenSkipped) {
    const struct {
        const char* kind;
        // A pointer to the member that holds the number of requests to skip, so each row reads its
        // own threshold from the live condition and the test does not repeat the numbers.
        int AdsFullCondition::*skipped;
        // The first Way makes the request for an ad. The second brings the player back to where
        // the first can be walked again, which the loop below relies on.
        Way there, back;
    } trips[]{
        {"roomswitch", &AdsFullCondition::RoomSwitchCount, Taps({"Houses", "SelectHouse/CH0_ROOM0"}), WaitForCurtains},
        {"tomerge", &AdsFullCondition::ToMergeCount, Taps({"Hud/Play"}), GoToRoom},
        {"shopquit", &AdsFullCondition::ShopQuitCount,
         [](ShopGame& game) {
             game.Open("Sale");
             game.Leave();
         },
         Taps({})},
        {"decor", &AdsFullCondition::DecorCount, Taps({"Decorate", "CH0_ROOM0_SOFA/Change", "StylePicker/Confirm"}),
         Taps({"ChangeFurniture/Done"})},
    };
    for (const auto& trip : trips) {
        SCOPED_TRACE(trip.kind);
        ShopGame game;
        Start(game);
        const int skipped = PlayerClassifyController::Instance().GetAdsFullCondition().*trip.skipped;
        // With a threshold of 2, for instance, two round trips pass without an ad and the third
        // request, made after the loop, must show one.
        for (int request = 0; request < skipped; ++request) {
            trip.there(game);
            trip.back(game);
        }
        EXPECT_EQ(game.analytics.Count("ad_inter_show"), 0);
        trip.there(game);
        // A hard assertion, because the next line reads the first recorded event and would run
        // past the end of an empty list.
        ASSERT_EQ(game.analytics.Count("ad_inter_show"), 1);
        EXPECT_EQ(game.analytics.Named("ad_inter_show")[0].at("placement"), trip.kind);
        // The ad's sheet has to be dismissed before the way back can be tapped.
        game.Tap("TestSheet/Cancel");
        trip.back(game);
        game.Run(1);
        // A tappable button on the home screen shows that the closed ad left nothing lying over
        // it.
        EXPECT_TRUE(game.CanTap("Hud/Play"));
    }
}

TEST(Placements, TheOfferwallOpensOverTheShop) {
    ShopGame game;
    Start(game);
    game.Screenshot("ads_home_offers");
    // InShop only builds the way, and the second pair of brackets walks it.
    InShop("Gems", "OfferWall")(game);
    game.Tap("TestSheet/Cancel");
    // This is tapped without opening the stall again, so it also shows that the shop stayed open
    // beneath the offerwall.
    game.Tap("FreeGems/Video");
    EXPECT_TRUE(game.CanTap("TestSheet/Watch"));
}

}  // namespace
}  // namespace dwellmix
