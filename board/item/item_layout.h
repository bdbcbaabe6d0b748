// An item on a board: its icon, overlays, marks and ways of moving.
#pragma once

#include "board/item/item_controller.h"

namespace dwellmix {

inline constexpr float kCellSize = 112;

/// Builds below the item's own object.
void BuildItem(ItemController& item);

}  // namespace dwellmix
