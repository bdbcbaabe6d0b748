// Builds the "Login" scene.
#pragma once

#include "foundation/startup/login_controller.h"

namespace dwellmix {

LoginController& BuildLoginScene(SceneObject& parent);

}  // namespace dwellmix
