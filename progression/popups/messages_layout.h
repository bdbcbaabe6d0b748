// The two ways of telling the player something: the toast and the information popup.
#pragma once

#include "progression/popups/in_game_notification.h"
#include "progression/popups/panel_infomation_controller.h"

namespace dwellmix {

InGameNotification& BuildToast(SceneObject& parent);
PanelInfomationController& BuildInformationPanel(SceneObject& parent);

}  // namespace dwellmix
