// The home screen's shop.
#pragma once

#include "services/shop/shop_controller.h"

namespace dwellmix {

class UIController;

/// Also adds the starter pack's button to the HUD, and the processor of outside purchases to the scene.
ShopController& BuildShop(SceneObject& parent, UIController& hud);

}  // namespace dwellmix
