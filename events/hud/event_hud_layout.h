// The HUD of an event scene, with its task and level panels.
#pragma once

#include "events/hud/ui_event_controller.h"

namespace dwellmix {

class BoardController;

/// For the current event. The app binds the HUD's and its task panel's roles.
UIEventController& BuildEventHud(SceneObject& parent, BoardController& board);

}  // namespace dwellmix
