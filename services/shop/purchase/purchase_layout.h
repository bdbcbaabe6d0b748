// The lasting parts of store purchases, and the button that starts one.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "services/shop/purchase/custom_iap_button.h"

namespace dwellmix {

/// The store listener and the status overlay. The data controller is already there.
void AddPurchaseManagers(SceneObject& managers);
/// A button named "Buy" that shows the store's price.
CustomIAPButton& BuildPurchaseButton(SceneObject& parent, std::string productId, const Placement& place);

}  // namespace dwellmix
