// The panel that introduces the season.
#pragma once

#include "events/pass/halloween_panel_controller.h"

namespace dwellmix {

/// Hidden until its object is made active.
HalloweenPanelController& BuildSeasonIntro(SceneObject& parent);

}  // namespace dwellmix
