// The one place that decides whether an ad may be offered or shown, and where it comes from.
#pragma once

#include <optional>

#include "foundation/ports.h"
#include "foundation/toolkit/manager.h"
#include "services/ads/ad_quotas.h"
#include "services/ads/campaigns/ads_campaign.h"
#include "services/ads/interstitial_pacing.h"

namespace dwellmix {

class AdsController : public Manager<AdsController>, public IAds {
public:
    /// Where `GameData::canShowRemoveAds` stops counting interstitials, and the way out of them is offered.
    static constexpr int kInterstitialsBeforeOffer = 2;

    /// A run may show one campaign video while offline. It is kept here, since the campaigns go with their scene.
    bool offlineVideoLeft = true;
    /// The maker's campaigns, for the same reason.
    CampaignStock campaigns;

    void InitAds() override;
    AdsSetting GetAdsSettingByName(std::string_view adsName) const override;
    int GetRemainQuota(std::string_view adsName) const override;
    bool HaveRemainQuota(std::string_view adsName, bool ignoreFB) override;
    bool CanShowAds(std::string_view adsName, bool ignoreFB) override;
    bool CanShowAdsCountDownCompleted(std::string_view adsName, bool ignoreFB) override;

    /// From the network, else from the maker's campaigns, else not at all. The watch is counted after the reward.
    void ShowVideoReward(const std::string& adsName, const Tracked& owner, std::function<void()> onUserEarnedReward,
                         std::function<void()> onAdClosed, int valueReward) override;
    /// Counts a watch, which reaches the file at the end of the frame, after the save.
    void OnWatchAdsCompleted(std::string_view adsName);
    void ShowInterstitial(InterstitialKind kind) override;
    void ShowOfferwall();

    void OnCreate() override;

private:
    Routine ResetDaily();
    bool MayInterrupt();
    void Save() const;
    /// Has the end of the frame write the counters, or writes them now when no save is kept.
    void SaveWithFrame();

    AdsSettings adsSettings;
    AdsDataCollection adsDataCollection;
    dwellmix::AdsFullCondition AdsFullCondition;
    InterstitialPacing pacing_;
    /// Whether the task that lets interstitials begin was done when this run first asked.
    std::optional<bool> CanShowAdsFull;
    bool unsaved_ = false;
};

}  // namespace dwellmix
