// The home screen's HUD, with the panels that it owns.
#pragma once

#include "progression/hud/ui_controller.h"

namespace dwellmix {

inline constexpr Vec2 kOfferTileSize{148, 148};

/// The scene's room and board are already built: the HUD binds their buttons.
UIController& BuildHomeHud(SceneObject& parent);

}  // namespace dwellmix
