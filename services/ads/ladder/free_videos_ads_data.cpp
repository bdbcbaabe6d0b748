/*
 * Holds the fixed list of ladder prizes and the rules applied to one player's record: which prize
 * comes next, and whether it may be claimed now.
 */
#include "services/ads/ladder/free_videos_ads_data.h"

#include <algorithm>

#include "platform/json.h"

namespace dwellmix {
namespace {

/// So that the tick that ends the countdown already finds the step claimable.
constexpr int kCooldownGraceSeconds = 2;

}  // namespace

KeyValues LadderRewards() {
    using namespace LadderReward;
    // The order is the order of the climb, so entry 0 pays the first video. There are twenty
    // entries, matching kLadderSteps.
    return {{Coin, "20"},   {Energy, "10"}, {Gem, "2"}, {Coin, "30"},   {"23_6_1", "1"},
            {Energy, "15"}, {Coin, "40"},   {Gem, "3"}, {Energy, "20"}, {"34_3_1", "1"},
            {Coin, "60"},   {Energy, "25"}, {Gem, "5"}, {Coin, "80"},   {"27_4_1", "1"},
            {Energy, "30"}, {Coin, "100"},  {Gem, "8"}, {Energy, "50"}, {"24_6_1", "1"}};
}

FreeVideosAdsData FreeVideosAdsData::StartedAt(DateTime now) {
    return {.lastResetTime = now.ToString(), .lastResetTimeDouble = now.Stamp()};
}

const KeyValue& FreeVideosAdsData::NextReward(const KeyValues& rewards) const {
    // Count videos are already behind the player, so Count is itself the index of the next prize:
    // 3 gives the fourth entry, and 20 is held at 19.
    return rewards[std::clamp(Count, 0, int(rewards.size()) - 1)];
}

bool FreeVideosAdsData::IsClaimable(double secondsSinceWatch, int cooldown, int remainQuota) const {
    // With a cooldown of 60, 58 seconds is still too soon, as 60 is not above 60, while 59 passes.
    return secondsSinceWatch + kCooldownGraceSeconds > cooldown && Count < kLadderSteps && remainQuota > 0;
}

void FreeVideosAdsData::Fields(JsonFields& field) {
    field("lastWatchTimeSpan", lastWatchTimeSpan);
    field("Count", Count);
    field("ResetCount", ResetCount);
    field("lastResetTime", lastResetTime);
    field("lastResetTimeDouble", lastResetTimeDouble);
}

}  // namespace dwellmix
