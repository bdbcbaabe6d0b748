// The views of the maker's campaigns. The element's type makes a full-screen view landscape or portrait.
#pragma once

#include "services/ads/campaigns/campaign_views.h"

namespace dwellmix {

VTRAdsIcon& BuildCampaignIcon(SceneObject& slot);
VTRInterstitialAds& BuildCampaignInterstitial(SceneObject& parent, const AdsElement& element);
VTRVideoAds& BuildCampaignVideo(SceneObject& parent, const AdsElement& element);

}  // namespace dwellmix
