// An event's level panel.
#pragma once

#include "events/hud/panel_level_event_controller.h"

namespace dwellmix {

PanelLevelEventController& BuildEventLevelPanel(SceneObject& parent, int eventID);

}  // namespace dwellmix
