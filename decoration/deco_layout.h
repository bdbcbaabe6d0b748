// The decoration's part of the home scene: the room's canvas, the change-furniture mode and the house selection.
#pragma once

#include "decoration/deco_controller.h"

namespace dwellmix {

DecoController& BuildDecoration(SceneObject& parent);

/// The two ways in, for the home screen to place among its menu buttons once the decoration is built.
SceneObject& BuildChangeFurnitureButton(SceneObject& parent, const Placement& place);
SceneObject& BuildSelectHouseButton(SceneObject& parent, const Placement& place);

}  // namespace dwellmix
