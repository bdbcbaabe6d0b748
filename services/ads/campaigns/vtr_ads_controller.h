// Keeps the maker's own campaigns and their media, and shows them where the ad network has nothing.
#pragma once

#include <functional>

#include "foundation/toolkit/manager.h"
#include "services/ads/campaigns/ads_campaign.h"

namespace dwellmix {

/// Exists only in the home scene. Its views open below its own object.
class VTRAdsController : public Manager<VTRAdsController> {
public:
    /// Without a campaign that has the media, both do nothing and no callback runs.
    void ShowInterstitial();
    void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed);

    /// One of the available elements of those types, at random.
    std::optional<AdsElement> Pick(std::initializer_list<ElementType> types) const;
    /// Tells the campaign server, and waits for no answer.
    static void UpdateAdsCampaign(const AdsElement& element, CampaignAct act);

    void OnStart() override { StartRoutine(Refresh()); }

private:
    /// The ad service's, so that they outlive the scene; this controller's own where there is no service.
    CampaignStock& Stock() const;
    /// Does nothing once the run has loaded them.
    Routine Refresh();
    /// Stores the campaigns of a reply, and gives the media that they need. A useless reply changes nothing.
    std::vector<AdsElement> TakeReply(std::string_view json);
    Routine Cache(AdsElement element);

    mutable CampaignStock own_;
};

}  // namespace dwellmix
