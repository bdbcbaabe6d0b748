// The chain panel: the levels on a tray, their sources beside them, and the drops beneath.
#pragma once

#include "board/info/list_item_info_panel_controller.h"

namespace dwellmix {

/// `addPanel` puts the controller, of whichever class, on the popup's root.
ListItemInfoPanelController& BuildChainPanel(SceneObject& parent,
                                             ListItemInfoPanelController& (*addPanel)(SceneObject&));

}  // namespace dwellmix
