// Builds the "Loading" scene.
#pragma once

#include "foundation/startup/loading_scene_controller.h"

namespace dwellmix {

LoadingSceneController& BuildLoadingScene(SceneObject& parent);

}  // namespace dwellmix
