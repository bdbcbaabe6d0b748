/*
 * Checks the ad rules without a running game: time is passed in as seconds, so the cases can sit
 * exactly on a limit. Counters decide whether a placement's video is ready, pacing thins out
 * interstitial requests, the ladder record decides whether its next step can be claimed, and a
 * name check keeps campaign media off the game's own files. Counters and pacing carry state
 * between calls, so call order matters there.
 */
#include <gmock/gmock.h>

#include "services/ads/ad_quotas.h"
#include "services/ads/campaigns/ads_campaign.h"
#include "services/ads/interstitial_pacing.h"
#include "services/ads/ladder/free_videos_ads_data.h"

namespace dwellmix {
namespace {

constexpr double kNow = 8e8;

TEST(AdQuotas, APlacementIsReadyWithQuotaLeftAndItsCooldownOver) {
    const AdsSetting rule{"Ad_Coin", 3, 300};
    // Both limits are strict: with a cooldown of 300 s the video is ready at 301 but not at 300,
    // and a count is cleared at 64801 s but not at 64800, which is 18 hours. A last watch 5000 s
    // in the future, as after the clock is set back, is not ready and keeps its count.
    const struct {
        int watches;
        double secondsAgo;
        bool ready;
        int watchesAfter;
    } cases[] = {
        {0, kNow, true, 0}, {2, 300, false, 2},   {2, 301, true, 2},   {3, 301, false, 3},
        {4, 301, false, 4}, {3, 64800, false, 3}, {3, 64801, true, 0}, {1, -5000, false, 1},
    };
    for (const auto& [watches, secondsAgo, ready, watchesAfter] : cases) {
        SCOPED_TRACE(testing::Message() << watches << " watches, the last " << secondsAgo << " s ago");
        AdsDataCollection counters{{{"Ad_Coin", watches, kNow - secondsAgo}}};
        // Has to come before WatchesOf, since this call is the one that clears an expired count.
        EXPECT_EQ(counters.IsReady(rule, kNow), ready);
        EXPECT_EQ(counters.WatchesOf("Ad_Coin"), watchesAfter);
    }
}

TEST(AdQuotas, OnlyALongerListOfSettingsReshapesTheCounters) {
    AdsDataCollection counters{{{"a", 1}, {"b", 2}}};
    // Two names for two counters make no longer list, so c stays unknown, and counting a watch for
    // an unknown name does nothing.
    counters.UpdateAdsCollection({{{"c"}, {"d"}}});
    counters.CountWatch("c", kNow);
    EXPECT_EQ(counters.WatchesOf("a"), 1);
    EXPECT_EQ(counters.WatchesOf("c"), 0);

    counters.UpdateAdsCollection({{{"c"}, {"b"}, {"d"}}});
    counters.CountWatch("c", kNow);
    EXPECT_EQ(counters.WatchesOf("a"), 0);
    EXPECT_EQ(counters.WatchesOf("b"), 2);
    EXPECT_EQ(counters.WatchesOf("c"), 1);
}

TEST(AdQuotas, TheLastSettingOfANameHoldsAndAMissingOneIsTheDefault) {
    const AdsSettings settings{{{"a", 2, 5}, {"a", 7, 9}}};
    EXPECT_EQ(SettingOf(settings, "a").adsQuota, 7);
    EXPECT_EQ(SettingOf(settings, "b").adsCooldown, 1800);
}

TEST(InterstitialPacing, EachKindSkipsItsOwnRequestsAndAllShareTheSpacing) {
    using enum InterstitialKind;
    const AdsFullCondition rule{
        .ToMergeCount = 2, .ShopQuitCount = 1, .RoomSwitchCount = 0, .DecorCount = 3, .TimeCheck = 100};
    // The ad at 4 blocks requests up to and including 104, so RoomSwitch fails there although it
    // skips nothing. ShopQuit at 105 is clear of that but has to skip one request afresh, and
    // shows at 106.
    const struct {
        InterstitialKind kind;
        double at;
        bool shows;
    } requests[] = {
        {ToMerge, 1, false},   {ShopQuit, 2, false},     {ToMerge, 3, false},    {ToMerge, 4, true},
        {ShopQuit, 50, false}, {RoomSwitch, 104, false}, {ShopQuit, 105, false}, {ShopQuit, 106, true},
        {ToMerge, 300, false}, {RoomSwitch, 301, true},  {Decor, 500, false},    {Decor, 501, false},
        {Decor, 502, false},   {Decor, 503, true},
    };
    InterstitialPacing pacing;
    for (const auto& [kind, at, shows] : requests) {
        EXPECT_EQ(pacing.Admit(kind, rule, at), shows) << NameOf(kind) << " at " << at;
        if (shows) pacing.MarkShown(at);
    }
}

TEST(Ladder, AStepIsClaimableAfterTheCooldownUntilTheTopOrTheQuota) {
    // 59 of the 60 s are enough.
    const struct {
        int count;
        double secondsSinceWatch;
        int quota;
        bool claimable;
    } cases[] = {{1, 58, 5, false}, {1, 59, 5, true}, {19, 99, 1, true}, {20, 99, 5, false}, {3, 99, 0, false}};
    for (const auto& [count, seconds, quota, claimable] : cases) {
        EXPECT_EQ(FreeVideosAdsData{.Count = count}.IsClaimable(seconds, 60, quota), claimable)
            << count << " " << seconds;
    }
    const KeyValues two{{"Coin", "1"}, {"Gem", "2"}};
    // Past the end of the list the last reward is given; wrapping round would give Coin, as 6 % 2
    // is 0.
    EXPECT_EQ(FreeVideosAdsData{.Count = 6}.NextReward(two).Key, "Gem");
    EXPECT_EQ(std::ssize(LadderRewards()), kLadderSteps);
}

TEST(CampaignMedia, MayHaveOnlyAPlainNameThatIsNotTheGames) {
    for (const char* name : {"icon.png", "promo 2.mp4", "banner", "data.png", "dat"}) {
        EXPECT_TRUE(IsFreeMediaName(name)) << name;
    }
    // Besides paths, this refuses names of the game's files, also in capitals or with a further
    // ending, while near misses such as data.png above are free.
    for (const char* name :
         {"", ".", "..", "../x", "/etc/x", "a/b.png", "a\\b.png", "data.dat", "DATA.DAT", "data.dat.damaged",
          "preferences.json", "analytics.jsonl.old", "profile_pic.png", "profile_pic.png.7-1.part", "Vtrkettle", "lock",
          "device_id", "Plumcove-Screenshot1.png"}) {
        EXPECT_FALSE(IsFreeMediaName(name)) << name;
    }
}

}  // namespace
}  // namespace dwellmix
