/*
 * Assembles the ads of the home scene, making the canvas first because the buttons' panels and the
 * campaign views open on it.
 */
#include "services/ads/home_ads_layout.h"

#include "progression/hud/ui_controller.h"
#include "services/ads/campaigns/campaign_layout.h"
#include "services/ads/campaigns/vtr_ads_controller.h"
#include "services/ads/ladder/ladder_layout.h"
#include "services/ads/offers/offers_layout.h"

namespace dwellmix {

HomeAds BuildHomeAds(SceneObject& root, UIController& hud) {
    SceneObject& canvas = root.AddChild("Ads", Placement::Fill());
    canvas.Add<VTRAdsController>();
    // A braced list is evaluated from left to right, so the free-videos button is built before the
    // no-ads one.
    const HomeAds ads{BuildFreeVideosButton(*hud.offersSlot, canvas), BuildNoAdsButton(*hud.offersSlot, canvas)};
    BuildSubscribeButton(*hud.noticesSlot, canvas);
    BuildCampaignIcon(*hud.noticesSlot);
    return ads;
}

}  // namespace dwellmix
