// Builds the "Login" scene.
#pragma once

#include "foundation/startup/login_controller.h"

namespace dwellmix {

/// The art of the title's backdrop.
inline constexpr char kTitleBackdrop[] = "title_backdrop";

/// Also what the start-up scene shows while it waits for the remote configuration.
void AddTitleBackdrop(SceneObject& parent);

LoginController& BuildLoginScene(SceneObject& parent);

}  // namespace dwellmix
