// Builds the rating prompt, and the feedback popup that may follow it.
#pragma once

#include "progression/popups/rate_us_controller.h"

namespace dwellmix {

/// Hidden at first; it destroys itself when closed.
SceneObject& BuildRateUs(SceneObject& parent);

}  // namespace dwellmix
