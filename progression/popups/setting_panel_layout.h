// Builds the settings panel and its language chooser.
#pragma once

#include "progression/popups/setting_panel_controller.h"

namespace dwellmix {

/// The settings panel's window. The popups that open over it take the same, so that no edge of it shows behind them.
inline constexpr Vec2 kSettingsWindowSize{1400, 820};

/// The popups that it opens go below the same parent.
SettingPanelController& BuildSettingPanel(SceneObject& parent);

}  // namespace dwellmix
