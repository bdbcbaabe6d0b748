// The level panel and its profile tab.
#pragma once

#include "progression/level/panel_level_controller.h"

namespace dwellmix {

PanelLevelController& BuildLevelPanel(SceneObject& parent);

}  // namespace dwellmix
