// The season pass's table rows, and the rules of what can be claimed.
#pragma once

#include <span>

#include "foundation/records/game_data_event.h"

namespace dwellmix {

enum class BPType { Free, VIP };

/// One step of the ladder.
struct BattlePassElementData {
    int BPLevel = 0;
    /// A track whose key is empty has no reward here.
    KeyValue VIP;
    KeyValue Free;

    const KeyValue& RewardOf(BPType track) const { return track == BPType::VIP ? VIP : Free; }
    bool HasReward(BPType track) const { return !RewardOf(track).Key.empty(); }
    void Fields(JsonFields& field);
};

/// Only carried: the pass climbs with the season event's own level.
struct BattlePassLevelData {
    int BPLevel = 0;
    int BPExp = 0;

    void Fields(JsonFields& field);
};

bool IsClaimed(const BattlePassData& pass, int level, BPType track);
void RecordClaim(BattlePassData& pass, int level, BPType track);
bool HasUnclaimedReward(const BattlePassData& pass, std::span<const BattlePassElementData> ladder, int reachedLevel);

}  // namespace dwellmix
