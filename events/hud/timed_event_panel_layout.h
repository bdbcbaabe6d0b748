// The home screen's panel of the timed events.
#pragma once

#include "events/hud/panel_event_controller.h"

namespace dwellmix {

PanelEventController& BuildTimedEventPanel(SceneObject& parent);

}  // namespace dwellmix
