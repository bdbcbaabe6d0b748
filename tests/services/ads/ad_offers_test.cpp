/*
 * Plays three offers through the game's own screens: a ladder of twenty rewarded videos, an
 * ad-free spell paid for with a video, and a sign-up page. The tests tap widgets by path, let game
 * time run, and read the outcome from the save, the widgets or the log. Most starting state goes
 * in before Start, through the preferences, a prepared save or the settings. A tap needs its
 * widget on screen, hence the short runs after a panel is opened.
 */
#include <map>

#include "platform/preferences.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"
#include "progression/ports.h"
#include "services/ads/ladder/ladder_layout.h"
#include "tests/services/ads/ads_game.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;

class FreeVideos : public AdsGame {
protected:
    // Call it before Start so that the game loads this record. The stamp from the test clock makes
    // it today's; a day later the count would start again from 0.
    void StoreSteps(int count) {
        auto record = FreeVideosAdsData::StartedAt(game.clock.Now());
        record.Count = count;
        platform::Prefs().SetString("FreeVideosAds", ToJson(record));
    }
    int Steps() { return game.Find<FreeRubyVideoRewards>("FreeVideos").Record().Count; }
    void Open() {
        game.Tap("FreeVideos");
        game.Run(0.5);
    }
};

TEST_F(FreeVideos, EachVideoPaysTheNextStepAfterACooldown) {
    Start();
    const int gold = Save().Gold, energy = Save().Energy;
    Open();
    game.Screenshot("ads_ladder_first");
    game.Tap("VideoAdsPanel/Watch");
    WatchVideo(game);
    EXPECT_EQ(Save().Gold, gold + 20);
    EXPECT_EQ(game.TextOf("FreeVideos/Quota"), "19");

    Open();
    EXPECT_TRUE(game.IsShown("Box1/Tick"));
    EXPECT_FALSE(game.IsShown("VideoAdsPanel/Watch"));
    // The cooldown is about a minute and a few seconds have gone on the video and the panel, so 50
    // to 59 s are left.
    EXPECT_THAT(game.TextOf("VideoAdsPanel/Wait"), testing::StartsWith("00:5"));
    game.WaitFor("VideoAdsPanel/Watch", 61);
    game.Tap("VideoAdsPanel/Watch");
    // A cancelled video leaves the count at 1, so the next one still pays step 2, which is energy.
    game.Tap("TestSheet/Cancel");
    game.Run(0.5);
    EXPECT_EQ(Steps(), 1);

    Open();
    game.Tap("VideoAdsPanel/Watch");
    WatchVideo(game);
    EXPECT_EQ(Save().Energy, energy + 10);

    Restart();
    EXPECT_EQ(Steps(), 2);
    Restart(kSecondsPerDay);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(FreeVideos, TheLadderScrollsToItsLastStepAndThenWaitsForTomorrow) {
    StoreSteps(kLadderSteps - 1);
    Start();
    Open();
    game.Run(3);
    game.Screenshot("ads_ladder_last");
    EXPECT_TRUE(game.Find("VideoAdsPanel/Steps").WorldBox().Contains(game.Find("Box20/Prize").Position()));
    game.Tap("VideoAdsPanel/Watch");
    WatchVideo(game);
    EXPECT_EQ(Save().ListItemInQueue.size(), 1U);

    Open();
    // 70 s outlast the cooldown, so the button stays away because all 20 steps are done.
    game.Run(70, 0.1F);
    game.Screenshot("ads_ladder_done");
    EXPECT_FALSE(game.IsShown("VideoAdsPanel/Watch"));
}

TEST_F(FreeVideos, ThePanelOpensAtTheNextStepWithTheBarUpToTheLastOneWatched) {
    /// How far into the list's window that step stands. Steps 4 and 13 standing alike show that the list moved.
    const auto placeOf = [&](int step) {
        return game.Find("Box" + std::to_string(step)).Position().x - game.Find("VideoAdsPanel/Steps").WorldBox().min.x;
    };
    // Near the start the list stays put, further on it brings the next step to a fixed place, and
    // at the end it can move no further, so there the test just checks that the last box is in
    // view.
    enum Scroll { None, ToStep, ToTheEnd };
    // Twenty boxes have 19 gaps, so the bar is count / 19 of its full width and stops at 1 for
    // counts 19 and 20. Count 3 gives 3 / 19 of 4086.5, about 645.2.
    const struct {
        int count;
        Scroll scroll;
        int step;
        float bar;
    } cases[] = {{0, None, 1, 0},           {2, None, 1, 2 / 19.0F},
                 {3, ToStep, 4, 3 / 19.0F}, {12, ToStep, 13, 12 / 19.0F},
                 {19, ToTheEnd, 20, 1},     {20, ToTheEnd, 20, 1}};
    std::map<Scroll, float> seen;
    for (const auto& [count, scroll, step, bar] : cases) {
        SCOPED_TRACE(count);
        StoreSteps(count);
        Start();
        Open();
        game.Run(2);
        if (scroll == ToTheEnd) {
            EXPECT_TRUE(game.Find("VideoAdsPanel/Steps").WorldBox().Contains(game.Find("Box20/Prize").Position()));
        } else {
            // The first case of a kind stores its place and passes against itself; the second has
            // to stand within 3 units of it. So count 12 compares box 13 with where box 4 stood
            // for count 3.
            EXPECT_NEAR(placeOf(step), seen.try_emplace(scroll, placeOf(step)).first->second, 3);
        }
        EXPECT_NEAR(game.Find("Box1/Progress").place.size.x, bar * 4086.5F, 0.01F);
        game.Kill();
    }
}

TEST_F(FreeVideos, OfflineTheLadderSaysSoAndStaysOpen) {
    StoreSteps(6);
    Start();
    Open();
    game.Run(2);
    game.network.online = false;
    game.Tap("VideoAdsPanel/Watch");
    game.Run(0.5);
    game.Screenshot("ads_ladder_offline");
    EXPECT_TRUE(game.ShowsText(Translate("txt_need_internet")));
    EXPECT_TRUE(game.IsShown("VideoAdsPanel"));
}

TEST_F(FreeVideos, AFruitlessVisitToTheShopOpensTheLadderOnceInHalfAnHour) {
    Start();
    // Returns whether leaving the shop brought up the ladder, and closes it again so that the next
    // visit begins from home.
    const auto visit = [&](bool buy) {
        game.Tap("ShopButton");
        game.Run(0.6);
        game.Tap("Signs/Items");
        game.Run(2);
        if (buy) game.Tap("Refresh/Buy");
        game.Tap("ShopPanel/Close");
        game.Run(0.5);
        const bool isOffered = game.IsShown("VideoAdsPanel");
        if (isOffered) game.Tap("VideoAdsPanel/Close");
        return isOffered;
    };
    EXPECT_FALSE(visit(true));
    EXPECT_TRUE(visit(false));
    // The half hour runs from the last time the ladder was offered: the visit at 29 minutes does
    // not restart it, so one minute more is enough.
    game.GoAway(29 * kSecondsPerMinute);
    EXPECT_FALSE(visit(false));
    game.GoAway(kSecondsPerMinute);
    EXPECT_TRUE(visit(false));
}

TEST_F(FreeVideos, ADamagedRecordIsLoggedAndTheDayStartsAgain) {
    platform::Prefs().SetString("FreeVideosAds", "{\"Count\": \"many\"");
    Start();
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(game.log.Has("free videos start again"));
}

TEST_F(FreeVideos, ANewPlayerHasNoLadder) {
    Start(PreparedSave("0_1_8"));
    game.Run(10);
    EXPECT_FALSE(game.IsShown("FreeVideos"));
}

class NoAds : public AdsGame {
protected:
    bool IsOffered() {
        // Init weighs the offer anew against the current save, and the step lets the button appear
        // or go.
        Port<INoAdsOffer>::Get().Init();
        game.Step();
        return game.IsShown("NoAds");
    }
};

TEST_F(NoAds, AVideoBuysASpellAndCostsOneOfTheQuota) {
    Start();
    EXPECT_FALSE(IsOffered());
    // This counter rises with the interstitials shown, so 2 stands for a player who has seen two.
    Save().canShowRemoveAds = 2;
    ASSERT_TRUE(IsOffered());
    const int quota = Ads().GetRemainQuota(AdPlacement::RemoveFull);
    game.Tap("NoAds");
    game.Run(0.5);
    game.Screenshot("ads_no_ads");
    game.Tap("NoAdsPanel/Watch");
    WatchVideo(game);

    EXPECT_FALSE(game.Exists("NoAdsPanel"));
    EXPECT_FALSE(game.IsShown("NoAds"));
    EXPECT_EQ(Ads().GetRemainQuota(AdPlacement::RemoveFull), quota - 1);
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_FALSE(IsOffered());

    game.adNetwork.SetStocked(false);
    game.GoAway(kSecondsPerDay + 100);
    ASSERT_TRUE(IsOffered());
    game.Tap("NoAds");
    EXPECT_FALSE(game.Find<Button>("NoAdsPanel/Watch").IsInteractable());

    Save().user_iap_value = 0.5F;
    EXPECT_FALSE(IsOffered());
}

TEST_F(NoAds, TheOtherWayLeadsToTheShopWhereTheSmallestPackEndsInterstitials) {
    GameData save = PreparedSave(kInterstitialTask);
    save.canShowRemoveAds = 2;
    Start(save);
    game.Tap("NoAds");
    game.Tap("NoAdsPanel/Buy");
    game.Run(2);
    EXPECT_FALSE(game.Exists("NoAdsPanel"));

    game.Tap("coin1/Buy");
    game.Tap("TestSheet/Buy");
    game.Tap("ShopPanel/Close");
    game.Run(0.5);
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_FALSE(IsOffered());
}

using Subscribing = AdsGame;

TEST_F(Subscribing, TheSignUpPageOpensOnlyWithConsent) {
    game.SetSettings(R"({"subscribeUrl": "https://maker.test/news/"})");
    Start();
    game.Tap("Subscribe");
    game.Tap("SubscribePanel/SignUp");
    game.Run(0.5);
    game.Screenshot("ads_subscribe_unready");
    // The tap before consent opened nothing: the list of opened pages below holds just the privacy
    // page and, after consent, the sign-up page.
    EXPECT_TRUE(game.Find<Text>("SubscribePanel/SignUp").grey);
    game.Tap("SubscribePanel/Privacy");
    game.Tap("SubscribePanel/Consent");
    game.Run(0.5);
    game.Screenshot("ads_subscribe");
    EXPECT_FALSE(game.Find<Text>("SubscribePanel/SignUp").grey);
    game.Tap("SubscribePanel/SignUp");
    EXPECT_THAT(game.urls.opened, ElementsAre("http://standin.test/pages/privacy", "https://maker.test/news/"));
    game.Tap("SubscribePanel/Close");
    game.Run(0.5);
    EXPECT_FALSE(game.Exists("SubscribePanel"));
}

}  // namespace
}  // namespace dwellmix
