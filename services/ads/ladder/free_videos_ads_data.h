// The day's progress up the free-video ladder, and the ladder's rules.
#pragma once

#include <string>

#include "foundation/records/key_value.h"
#include "platform/clock.h"

namespace dwellmix {

inline constexpr int kLadderSteps = 20;

/// The keys of the rewards that are amounts. Any other key is an item id.
namespace LadderReward {
inline constexpr char Coin[] = "Coin";
inline constexpr char Gem[] = "Gem";
inline constexpr char Energy[] = "Energy";
}  // namespace LadderReward

/// One for each step.
KeyValues LadderRewards();

struct FreeVideosAdsData {
    /// On the UTC clock.
    double lastWatchTimeSpan = 0;
    /// Videos watched today.
    int Count = 0;
    int ResetCount = 0;
    /// Both are when the record was made, on the local clock.
    std::string lastResetTime;
    double lastResetTimeDouble = 0;

    static FreeVideosAdsData StartedAt(DateTime now);

    /// What the next video pays. Past the end of `rewards`, which is not empty, it is the last of them.
    const KeyValue& NextReward(const KeyValues& rewards) const;
    bool IsClaimable(double secondsSinceWatch, int cooldown, int remainQuota) const;

    void Fields(JsonFields& field);
};

}  // namespace dwellmix
