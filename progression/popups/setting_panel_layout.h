// Builds the settings panel and its language chooser.
#pragma once

#include "progression/popups/setting_panel_controller.h"

namespace dwellmix {

/// The popups that it opens go below the same parent.
SettingPanelController& BuildSettingPanel(SceneObject& parent);

}  // namespace dwellmix
