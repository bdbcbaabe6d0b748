// What recipes add to the info bar and to the chain panel, once those have been built.
#pragma once

#include "events/board/event_info_detail_controller.h"
#include "events/board/event_list_item_info_panel_controller.h"

namespace dwellmix {

void BuildRecipeSlots(EventInfoDetailController& bar);
void BuildRecipeView(EventListItemInfoPanelController& panel);

}  // namespace dwellmix
