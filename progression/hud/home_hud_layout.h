// The home screen's HUD, with the panels that it owns.
#pragma once

#include "progression/hud/ui_controller.h"

namespace dwellmix {

class GamePlayController;

inline constexpr Vec2 kOfferTileSize{148, 148};

/// The decoration is already built. The board gets its Room, Tasks and Shop buttons from here.
UIController& BuildHomeHud(SceneObject& parent, GamePlayController& board);

}  // namespace dwellmix
