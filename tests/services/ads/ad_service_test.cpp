/*
 * Drives the ad service in a running game, where a test sheet stands in for the network's ad and a
 * tap on it decides how the ad ends. Rewarded videos are followed through their callbacks, the
 * quota and the reported events, interstitials through the gates, skipped requests and spacing
 * that hold them back. State that lives in Save() is changed after Start, while files are planted
 * before it.
 */
#include "progression/hud/ui_controller.h"
#include "services/ads/ad_file.h"
#include "tests/services/ads/ads_game.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;
using AdService = AdsGame;

TEST_F(AdService, OnlyAVideoWatchedToItsEndPaysAndCounts) {
    Start();
    // RunOut stands last because it leaves the network without ads, which the checks after the
    // loop rely on. A failed ad calls neither callback, and a full watch closes before it pays.
    const struct {
        const char* choice;
        std::vector<std::string> heard;
        int watches;
        const char* event;
    } outcomes[] = {
        {"Fail", {}, 0, "ads_reward_fail"},
        {"Cancel", {"close"}, 0, "ads_reward_show"},
        {"Watch", {"close", "reward"}, 1, "ads_reward_complete"},
        {"RunOut", {"close"}, 0, "ads_reward_show"},
    };
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.choice);
        heard.clear();
        game.analytics.events.clear();
        const int quota = Ads().GetRemainQuota(AdPlacement::Coin);
        AskForVideo();
        game.Screenshot("ads_test_video");
        game.Tap(std::string("TestSheet/") + outcome.choice);
        game.Run(1.5);
        EXPECT_EQ(heard, outcome.heard);
        EXPECT_EQ(Ads().GetRemainQuota(AdPlacement::Coin), quota - outcome.watches);
        EXPECT_EQ(game.analytics.Count(outcome.event), 1);
    }
    // Analytics are cleared for each outcome but attribution is not, so these counts span all four
    // requests.
    EXPECT_EQ(game.attribution.Count("af_rewarded_api_called"), 4);
    EXPECT_EQ(game.attribution.Count("af_rewarded_ad_displayed"), 1);

    heard.clear();
    EXPECT_FALSE(Ads().CanShowAds(AdPlacement::Coin, true));
    AskForVideo();
    game.Run(1);
    EXPECT_FALSE(game.IsShown("TestSheet"));
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(AdService, TheRewardSeesTheQuotaBeforeItsWatchAndIsDroppedWithItsOwner) {
    Start();
    const int quota = Ads().GetRemainQuota(AdPlacement::Gem);
    int seen = 0;
    const auto look = [&] { seen = Ads().GetRemainQuota(AdPlacement::Gem); };
    Ads().ShowVideoReward(AdPlacement::Gem, owner, look, {}, 0);
    WatchVideo(game);
    EXPECT_EQ(seen, quota);

    seen = -1;
    // The temporary owner is gone by the end of this statement, so the video plays out with
    // neither callback run and -1 stays.
    Ads().ShowVideoReward(AdPlacement::Gem, Tracked(), look, look, 0);
    WatchVideo(game);
    EXPECT_EQ(seen, -1);
}

TEST_F(AdService, QuotasLastThroughARestartUntilMidnight) {
    Start();
    const AdsSetting rule = Ads().GetAdsSettingByName(AdPlacement::Gem);
    for (int i = 0; i < rule.adsQuota; ++i) {
        ASSERT_TRUE(Ads().CanShowAdsCountDownCompleted(AdPlacement::Gem, true));
        AskForVideo(AdPlacement::Gem);
        WatchVideo(game);
        EXPECT_FALSE(Ads().CanShowAdsCountDownCompleted(AdPlacement::Gem, true));
        // Outlasts the cooldown, so that the refusal after the loop comes from the spent quota.
        game.GoAway(rule.adsCooldown + 1);
    }
    Restart();
    EXPECT_FALSE(Ads().CanShowAds(AdPlacement::Gem, true));

    // Carries the clock past midnight. 15 hours are 54000 s, on their own less than the 64800 s
    // after which a count expires by age.
    game.GoAway(15 * kSecondsPerHour);
    game.Run(1.5);
    EXPECT_EQ(Ads().GetRemainQuota(AdPlacement::Gem), rule.adsQuota);
}

TEST_F(AdService, AnEventsVideoDoesNotCountAgainstThePlainPlacement) {
    Start();
    const int quota = Ads().GetRemainQuota(AdPlacement::Bubble);
    // The whole name is what counts: the event's video pays, yet the quota of Bubble stays as it
    // was.
    AskForVideo("game_event_1_Ad_Bubble");
    WatchVideo(game);
    EXPECT_THAT(heard, testing::Contains("reward"));
    EXPECT_EQ(Ads().GetRemainQuota(AdPlacement::Bubble), quota);
}

TEST_F(AdService, DamagedCountersAreLoggedAndReplaced) {
    ASSERT_TRUE(WriteFile(platform::Files().DataPath(kAdCountersFile), "junk"));
    Start();
    EXPECT_EQ(game.log.errors.size(), 1U);
    EXPECT_EQ(ReadAdFile<AdsDataCollection>(kAdCountersFile).value().adsCollection.size(), 11U);
}

TEST_F(AdService, EachGateKeepsInterstitialsAway) {
    const struct {
        const char* gate;
        const char* lastTask;
        std::function<void()> arrange;
        bool shows;
    } cases[] = {
        {"none", kInterstitialTask, [] {}, true},
        {"too early in the game", "0_1_9", [] {}, false},
        {"a payer", kInterstitialTask, [] { Save().user_iap_value = 0.99F; }, false},
        {"no video loaded", kInterstitialTask, [&] { game.adNetwork.SetStocked(false); }, false},
        {"an ad-free spell", kInterstitialTask,
         [] { AdsController::Instance().OnWatchAdsCompleted(AdPlacement::RemoveFull); }, false},
    };
    for (const auto& [gate, lastTask, arrange, shows] : cases) {
        Start(PreparedSave(lastTask));
        arrange();
        EXPECT_EQ(AskForInterstitial(), shows) << gate;
        // The counter behind the ad-free offer rises for an ad that was shown; a refused request
        // leaves it at 0.
        EXPECT_EQ(Save().canShowRemoveAds, shows ? 1 : 0) << gate;
        game.Kill();
    }
}

TEST_F(AdService, InterstitialsKeepTheirDistanceAndLoadAgainHoweverTheyEnd) {
    Start();
    for (const char* choice : {"TestSheet/Fail", "TestSheet/Click", "TestSheet/Cancel"}) {
        ASSERT_TRUE(AskForInterstitial()) << choice;
        game.Tap(choice);
        // AskForInterstitial asks once more than the number skipped, so this refusal is due to the
        // spacing, which holds even after an ad that failed.
        EXPECT_FALSE(AskForInterstitial()) << choice;
        WaitOutSpacing();
    }
    // Of the three ads, the failed one does not count as shown.
    EXPECT_EQ(Save().canShowRemoveAds, 2);
    EXPECT_EQ(game.analytics.Count("ad_inter_click"), 1);
    EXPECT_EQ(game.attribution.Count("af_inters_displayed"), 2);
}

TEST_F(AdService, GoingToTheBoardCanBeInterrupted) {
    Start();
    // Uses up the requests that are skipped, so that the one made by the play button is the first
    // to show.
    const int skipped = PlayerClassifyController::Instance().GetAdsFullCondition().ToMergeCount;
    for (int i = 0; i < skipped; ++i) Ads().ShowInterstitial(InterstitialKind::ToMerge);
    game.Tap(UIController::instance->goBtnPlay);
    game.WaitFor("TestSheet", 3);
    game.Screenshot("ads_test_interstitial");
    game.Tap("TestSheet/Cancel");
    EXPECT_THAT(game.analytics.Named("ad_inter_show"), ElementsAre(ElementsAre(testing::Pair("placement", "tomerge"))));
}

}  // namespace
}  // namespace dwellmix
