// The task panel and its rows.
#pragma once

#include "progression/tasks/task_panel_controller.h"

namespace dwellmix {

TaskPanelController& BuildTaskPanel(SceneObject& parent);

}  // namespace dwellmix
