// The bar under the board: the selected item on the left, its buttons on the right.
#pragma once

#include "board/info/info_detail_controller.h"

namespace dwellmix {

/// Builds below the bar's own object. The bar is as wide as the tray, and grows when many buttons need the room.
void BuildInfoBar(InfoDetailController& bar);

}  // namespace dwellmix
