// An event's task panel and its rows.
#pragma once

#include "events/hud/task_event_panel_controller.h"

namespace dwellmix {

TaskEventPanelController& BuildEventTaskPanel(SceneObject& parent, int eventID);

}  // namespace dwellmix
