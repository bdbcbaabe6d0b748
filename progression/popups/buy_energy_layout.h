// The buy-energy popup.
#pragma once

#include "progression/popups/buy_energy_controller.h"

namespace dwellmix {

BuyEnergyController& BuildBuyEnergy(SceneObject& parent, IHud& hud);

}  // namespace dwellmix
