// The buttons and panels of the no-ads offer and of the invitation to subscribe.
#pragma once

#include "services/ads/offers/no_ads_controllers.h"
#include "services/ads/offers/subscribe_controllers.h"

namespace dwellmix {

NoAdsBtnController& BuildNoAdsButton(SceneObject& slot, SceneObject& canvas);
NoAdsPanelController& BuildNoAdsPanel(SceneObject& parent);

SubscribeController& BuildSubscribeButton(SceneObject& slot, SceneObject& canvas);
SubscribePanelController& BuildSubscribePanel(SceneObject& parent);

}  // namespace dwellmix
