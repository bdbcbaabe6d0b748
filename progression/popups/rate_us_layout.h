// Builds the rating prompt, and the feedback popup that may follow it.
#pragma once

#include "progression/popups/rate_us_controller.h"

namespace dwellmix {

/// Each is hidden at first, and destroys itself when closed.
SceneObject& BuildRateUs(SceneObject& parent);
SceneObject& BuildFeedback(SceneObject& parent);

}  // namespace dwellmix
