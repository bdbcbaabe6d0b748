// Builds the card on which a loading screen shows its tip.
#pragma once

#include "foundation/startup/tip_controller.h"
#include "platform/scene/placement.h"

namespace dwellmix {

/// The card has a size of its own, 1100 by 180.
TipController& BuildTipCard(SceneObject& parent, Placement place);

}  // namespace dwellmix
