/*
 * Decides from quota, cooldown and payments whether an ad may come, then shows it from the ad
 * network or, failing that, from the campaigns. `InitAds` supplies the settings and starts the
 * daily reset, so it has to run before the answers mean anything. A finished video pays its
 * reward, marks the save as changed and counts the watch, and the counters reach their file once
 * the frame's save is done. Interstitials take a path of their own, through `MayInterrupt` and the
 * pacing.
 */
#include "services/ads/ads_controller.h"

#include <utility>

#include "foundation/clock/global_timer.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/http.h"
#include "platform/scene/stage.h"
#include "services/ads/ad_file.h"
#include "services/ads/campaigns/vtr_ads_controller.h"
#include "services/ads/ironsource_ads_controller.h"

namespace dwellmix {
namespace {

IronsourceAdsController& Driver() {
    return IronsourceAdsController::Instance();
}

// Reaching the first threshold is enough: with thresholds of 5 and 20, a value of 5 makes a payer.
// Without thresholds nobody is one.
bool IsPayer() {
    const auto& thresholds = PlayerClassifyController::Instance().playerClassifyData.moneyThreshold;
    return !thresholds.empty() && DataController::Instance().GetGameData().user_iap_value >= thresholds.front();
}

/// Passes the answer on, and reports a yes as an offer.
bool Offer(bool answer, std::string_view adsName, bool ignoreFB) {
    if (answer && !ignoreFB) FirebaseServiceController::AdsRewardOffer(std::string(adsName));
    return answer;
}

// Ties a callback to the life of its owner. An empty one becomes a function that does nothing, so
// the result can be called without a check.
std::function<void()> OwnedBy(const Tracked& owner, std::function<void()> callback) {
    if (!callback) return [] {};
    return WhileAlive(owner, std::move(callback));
}

}  // namespace

void AdsController::OnCreate() {
    if (auto stored = ReadAdFile<AdsDataCollection>(kAdCountersFile)) {
        adsDataCollection = std::move(*stored);
    } else {
        Save();
    }
    // The counters follow the save, so that a watch never reaches the disk before the reward that it paid.
    if (DataController::Exists()) {
        DataController::Instance().FrameSaved.Connect(*this, [this] {
            // The flag is lowered as it is read, so frames without a new watch or reset write
            // nothing, and several watches in one frame cost one write.
            if (std::exchange(unsaved_, false)) Save();
        });
    }
}

void AdsController::InitAds() {
    adsSettings = PlayerClassifyController::Instance().GetAdsSettings();
    AdsFullCondition = PlayerClassifyController::Instance().GetAdsFullCondition();
    adsDataCollection.UpdateAdsCollection(adsSettings);
    // A second call would otherwise leave two reset loops running.
    StopAllRoutines();
    StartRoutine(ResetDaily());
}

// Checks before its first wait, so a day that passed while the game was closed is noticed at once.
// `StartDay` moves `RefreshTime` on, which keeps the next rounds quiet.
Routine AdsController::ResetDaily() {
    while (true) {
        if (ToolHelper::IsPassNextDay(DateTime::FromStamp(adsDataCollection.RefreshTime))) {
            adsDataCollection.StartDay(GameClock());
            SaveWithFrame();
        }
        co_await WaitRealSeconds(1);
    }
}

AdsSetting AdsController::GetAdsSettingByName(std::string_view adsName) const {
    return SettingOf(adsSettings, adsName);
}

// May be negative: a quota of 3 after 4 watches gives -1. Callers should test for more than zero,
// as `HaveRemainQuota` does.
int AdsController::GetRemainQuota(std::string_view adsName) const {
    return GetAdsSettingByName(adsName).adsQuota - adsDataCollection.WatchesOf(adsName);
}

bool AdsController::HaveRemainQuota(std::string_view adsName, bool ignoreFB) {
    return Offer(GetRemainQuota(adsName) > 0, adsName, ignoreFB);
}

// The quota is asked second, because a yes from it is reported as an offer, and none should be
// reported while no video is ready.
bool AdsController::CanShowAds(std::string_view adsName, bool ignoreFB) {
    return Driver().IsRewardedVideoAdReady() && HaveRemainQuota(adsName, ignoreFB);
}

bool AdsController::CanShowAdsCountDownCompleted(std::string_view adsName, bool ignoreFB) {
    AdsSetting setting = GetAdsSettingByName(adsName);
    setting.adsName = adsName;  // The default rule has a name of its own.
    // The order matters. `IsReady` first clears a count that is too old, which `HaveRemainQuota`
    // then reads, and the latter reports the offer, so it comes last.
    return Driver().IsRewardedVideoAdReady() &&
           adsDataCollection.IsReady(setting, ToolHelper::ConvertToUnixTimeNow()) && HaveRemainQuota(adsName, ignoreFB);
}

void AdsController::ShowVideoReward(const std::string& adsName, const Tracked& owner,
                                    std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed,
                                    int valueReward) {
    // If the owner is gone, `pay` does nothing, but the watch still counts against the quota.
    const auto reward = [this, adsName, pay = OwnedBy(owner, std::move(onUserEarnedReward))] {
        pay();
        // Whatever the reward was, it went into the save, and often straight into a record.
        DataController::Instance().MarkChanged();
        OnWatchAdsCompleted(adsName);
    };
    const auto close = OwnedBy(owner, std::move(onAdClosed));
    // With no network video and no campaigns, neither callback is called.
    if (Driver().IsRewardedVideoAdReady()) {
        Driver().OnShowRewardedVideoAd(adsName, reward, close, valueReward);
        FirebaseServiceController::AdsRewardShow(adsName);
        FirebaseServiceController::TrackingAdsShow(adsName);
    } else if (VTRAdsController::Exists()) {
        VTRAdsController::Instance().ShowVideoAds(reward, close);
    }
    Driver().TrackAppsflyerRewardVideo("af_rewarded_ad_eligible");
}

void AdsController::OnWatchAdsCompleted(std::string_view adsName) {
    adsDataCollection.CountWatch(adsName, ToolHelper::ConvertToUnixTimeNow());
    SaveWithFrame();
}

// Asking about the remove-ads placement also requires a rewarded video to be ready and reports an
// offer, so without such a video no interstitial comes either.
bool AdsController::MayInterrupt() {
    // The cooldown of the remove-ads video is the ad-free spell that it buys.
    if (IsPayer() || !CanShowAdsCountDownCompleted(AdPlacement::RemoveFull, false)) return false;
    // Looked up once and kept for the run: if the first answer is no, finishing the task later
    // takes effect in the next run.
    if (!CanShowAdsFull) CanShowAdsFull = DataController::Instance().IsDoneTask(AdsFullCondition.Task_ID);
    return *CanShowAdsFull;
}

void AdsController::ShowInterstitial(InterstitialKind kind) {
    const double playSeconds = Stage::Current().Time().seconds;
    if (!MayInterrupt() || !pacing_.Admit(kind, AdsFullCondition, playSeconds)) return;

    int& interstitials = DataController::Instance().GetGameData().canShowRemoveAds;
    // Goes 0, 1, 2 and stays there, so later interstitials no longer mark the save as changed on
    // this account. It rises before a source is chosen.
    if (interstitials < kInterstitialsBeforeOffer) {
        ++interstitials;
        DataController::Instance().MarkChanged();
    }

    if (Driver().IsInterstialAdReady(NameOf(kind))) {
        Driver().OnShowInterstialAd();
    } else if (!platform::Http().IsNetworkReachable()) {
        // Leaves before `MarkShown`, so an attempt made offline does not count as shown in the
        // pacing.
        return;
    } else if (VTRAdsController::Exists()) {
        VTRAdsController::Instance().ShowInterstitial();
    }
    pacing_.MarkShown(playSeconds);
    Driver().TrackAppsflyerInterstitial("af_inters_ad_eligible");
}

void AdsController::ShowOfferwall() {
    Driver().OnShowOfferwallAds();
}

void AdsController::Save() const {
    WriteAdFile(kAdCountersFile, adsDataCollection);
}

void AdsController::SaveWithFrame() {
    if (DataController::Exists()) {
        unsaved_ = true;
    } else {
        Save();
    }
}

}  // namespace dwellmix
