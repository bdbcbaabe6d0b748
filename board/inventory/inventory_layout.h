// The inventory: its popup of slots, and the basket beside the board.
#pragma once

#include "board/inventory/inventory_panel_controller.h"

namespace dwellmix {

InventoryPanelController& BuildInventoryPanel(SceneObject& parent);
SceneObject& BuildInventoryButton(SceneObject& parent, InventoryPanelController& panel, const Placement& place);

}  // namespace dwellmix
