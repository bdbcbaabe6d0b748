// The free-video ladder's button and panel.
#pragma once

#include "services/ads/ladder/free_ruby_video_rewards.h"
#include "services/ads/ladder/video_ads_panel_controller.h"

namespace dwellmix {

FreeRubyVideoRewards& BuildFreeVideosButton(SceneObject& slot, SceneObject& canvas);
/// The steps are named "Box1", "Box2" and so on.
VideoAdsPanelController& BuildVideoAdsPanel(SceneObject& parent, const KeyValues& rewards);

}  // namespace dwellmix
