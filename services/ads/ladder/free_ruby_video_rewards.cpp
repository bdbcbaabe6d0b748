/*
 * Runs the day's ladder of free videos, from the button to the payment. OnCreate restores the
 * day's record or starts a new one, and the panel opens either by a tap or by an offer that comes
 * at intervals. A watched video pays the step on which the record stands, and a moment later the
 * record climbs and is stored. The record and the time stamps are kept in the preferences, so they
 * last from run to run.
 */
#include "services/ads/ladder/free_ruby_video_rewards.h"

#include "foundation/clock/global_timer.h"
#include "foundation/records/task_milestones.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/tween.h"
#include "services/ads/ladder/ladder_layout.h"

namespace dwellmix {
namespace {

constexpr char kRecordKey[] = "FreeVideosAds";
constexpr char kLastOfferKey[] = "LastShowVideoAdsRelax";
constexpr float kFirstCheckDelay = 10;
constexpr float kClimbDelay = 0.2F;
// 30 minutes, or 1800 seconds, counted in UTC and not in play time.
constexpr int kSecondsBetweenOffers = 30 * kSecondsPerMinute;

/// The ladder's time stamps are stored as text.
double StoredStamp(std::string_view key) {
    // A missing stamp and an unreadable one both give 0, which reads as long ago.
    return FromJson<double>(platform::Prefs().GetString(key, "0")).ValueOr(0);
}

void StoreStamp(std::string_view key, double stamp) {
    platform::Prefs().SetString(key, ToJson(stamp));
}

bool IsOnOffer() {
    // Only a quota of exactly 0 ends the offer. A negative one keeps the button, and its text then
    // shows 0.
    return DataController::Instance().IsDoneTask(Milestone::Shop) && Ads().GetRemainQuota(AdPlacement::Relax) != 0;
}

}  // namespace

double FreeRubyVideoRewards::LastWatch() {
    return StoredStamp(AdPlacement::Relax);
}

void FreeRubyVideoRewards::OnCreate() {
    Object().SetActive(false);
    const auto fresh = FreeVideosAdsData::StartedAt(platform::Clock().Now());
    auto stored = FromJson<FreeVideosAdsData>(platform::Prefs().GetString(kRecordKey));
    // The key tells a first run, which has no record and is no cause for a warning, from a record
    // that is there but broken.
    if (!stored && platform::Prefs().HasKey(kRecordKey)) {
        LogWarning("The day's free videos start again, as their record cannot be read: {}", stored.Error());
    }
    freeVideosAdsData = std::move(stored).ValueOr(fresh);
    // A record from an earlier day is replaced and stored at once, without waiting for a video.
    if (ToolHelper::IsPassNextDay(DateTime::FromStamp(freeVideosAdsData.lastResetTimeDouble))) {
        freeVideosAdsData = fresh;
        Store();
    }
    tween::Delay(Object(), kFirstCheckDelay, [this] { CheckEnableButton(); });
}

void FreeRubyVideoRewards::CheckEnableButton() {
    Object().SetActive(IsOnOffer());
    quotaText->SetText(std::to_string(std::max(0, Ads().GetRemainQuota(AdPlacement::Relax))));
}

bool FreeRubyVideoRewards::CheckShowRelaxCorner() {
    if (!IsOnOffer() || !HomeShop().CanOfferRelaxCorner()) return false;
    const double now = platform::Clock().UtcNow().Stamp();
    // After an offer at 5000, a call at 6799 is refused and one at 6800 passes. If the clock was
    // set back, the difference is negative and the offer waits until it has caught up.
    if (now - StoredStamp(kLastOfferKey) < kSecondsBetweenOffers) return false;
    // Written before the panel opens, so an offer counts even if the player watches nothing. A
    // call refused above leaves the stamp as it was.
    StoreStamp(kLastOfferKey, now);
    platform::Prefs().Save();
    OnClickClaim();
    return true;
}

void FreeRubyVideoRewards::OnClickClaim() {
    Instantiate(BuildVideoAdsPanel, *canvas, Rewards).SetUpdata(*this);
}

void FreeRubyVideoRewards::OnEarnReward() {
    // NextReward goes by the record as it stands, so the payment must come before Climb raises the
    // count.
    Pay(freeVideosAdsData.NextReward(Rewards));
    tween::Delay(Object(), kClimbDelay, [this] { Climb(); });
}

void FreeRubyVideoRewards::Pay(const KeyValue& reward) const {
    const Vec2 from = Object().Position();
    const int amount = reward.GetValueToInt();
    if (reward.Key == LadderReward::Gem) {
        Hud().SpawnRewardGem(amount, from, false);
        FirebaseServiceController::EarnGem("gem_earn_ads", amount);
    } else if (reward.Key == LadderReward::Coin) {
        Hud().SpawnRewardCoin(amount, from, false);
        FirebaseServiceController::EarnGold("gold_earn_ads", amount);
    } else if (reward.Key == LadderReward::Energy) {
        Hud().SpawnRewardEnergy(amount, from, false);
    } else {
        // Other keys name the reward itself and are spawned without the amount.
        Hud().SpawnReward(reward.Key, from, false);
    }
}

void FreeRubyVideoRewards::Climb() {
    ++freeVideosAdsData.Count;
    freeVideosAdsData.lastWatchTimeSpan = platform::Clock().UtcNow().Stamp();
    // Kept on the game clock for LastWatch, while the record's own stamp above is in UTC. The two
    // must not be compared with each other.
    StoreStamp(AdPlacement::Relax, GameClock());
    CheckEnableButton();
    Store();
}

void FreeRubyVideoRewards::Store() const {
    platform::Prefs().SetString(kRecordKey, ToJson(freeVideosAdsData));
}

}  // namespace dwellmix
