/*
 * Decides which pass rewards are claimed and which still wait, working on the saved claim list and
 * the ladder passed in. A level has no claim row until RecordClaim adds one, and a missing row
 * counts as unclaimed on both tracks.
 */
#include "events/pass/pass_rules.h"

#include "foundation/toolkit/lists.h"
#include "platform/json.h"

namespace dwellmix {
namespace {

// Yields a pointer to a member, so that reading and writing a claim choose the track's flag in the
// same way.
constexpr auto FlagOf(BPType track) {
    return track == BPType::VIP ? &BattlePassClaimedData::IsClaimedVIP : &BattlePassClaimedData::IsClaimedFree;
}

}  // namespace

void BattlePassElementData::Fields(JsonFields& field) {
    field("BPLevel", BPLevel);
    field("VIP", VIP);
    field("Free", Free);
}

void BattlePassLevelData::Fields(JsonFields& field) {
    field("BPLevel", BPLevel);
    field("BPExp", BPExp);
}

bool IsClaimed(const BattlePassData& pass, int level, BPType track) {
    const auto* claims = FindBy(pass.ClaimedDatas, &BattlePassClaimedData::BPLevel, level);
    return claims && claims->*FlagOf(track);
}

void RecordClaim(BattlePassData& pass, int level, BPType track) {
    auto* claims = FindBy(pass.ClaimedDatas, &BattlePassClaimedData::BPLevel, level);
    if (!claims) claims = &pass.ClaimedDatas.emplace_back(BattlePassClaimedData{.BPLevel = level});
    claims->*FlagOf(track) = true;
}

bool HasUnclaimedReward(const BattlePassData& pass, std::span<const BattlePassElementData> ladder, int reachedLevel) {
    return std::ranges::any_of(ladder, [&](const BattlePassElementData& step) {
        // With level 3 reached and only its free reward claimed, a VIP reward on step 3 still
        // waits.
        const auto waits = [&](BPType track) { return step.HasReward(track) && !IsClaimed(pass, step.BPLevel, track); };
        return step.BPLevel <= reachedLevel && (waits(BPType::Free) || waits(BPType::VIP));
    });
}

}  // namespace dwellmix
