// The house selection: a row of house tabs over a row of room tiles.
#pragma once

#include "decoration/selection/select_house_controller.h"

namespace dwellmix {

SelectHouseController& BuildSelectHouse(SceneObject& parent);

}  // namespace dwellmix
