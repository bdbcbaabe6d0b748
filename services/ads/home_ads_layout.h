// All that the ads add to the home scene.
#pragma once

#include "services/ads/ladder/free_ruby_video_rewards.h"
#include "services/ads/offers/no_ads_controllers.h"

namespace dwellmix {

class SceneObject;
class UIController;

/// The offers that the home screen asks about.
struct HomeAds {
    FreeRubyVideoRewards& freeVideos;
    NoAdsBtnController& noAds;
};

/// Puts the offers' buttons into the HUD's slots, and starts the maker's campaigns.
HomeAds BuildHomeAds(SceneObject& root, UIController& hud);

}  // namespace dwellmix
