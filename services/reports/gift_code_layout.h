// Builds the gift-code popup, hidden.
#pragma once

#include "services/reports/gift_code_panel_controller.h"

namespace dwellmix {

GiftCodePanelController& BuildGiftCodePanel(SceneObject& parent);

}  // namespace dwellmix
