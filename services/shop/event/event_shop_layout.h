// The shop of an event scene.
#pragma once

#include "services/shop/event/shop_event1_controller.h"

namespace dwellmix {

/// Stocked for the current event.
ShopEvent1Controller& BuildEventShop(SceneObject& parent, UIMainController& hud);

}  // namespace dwellmix
