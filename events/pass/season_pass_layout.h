// The season pass: its button on the event HUD, and its panel.
#pragma once

#include "events/pass/battle_pass_controller.h"

namespace dwellmix {

class UIEventController;

BattlePassController& BuildSeasonPass(UIEventController& hud);

}  // namespace dwellmix
