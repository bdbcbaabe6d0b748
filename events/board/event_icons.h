// Which picture a row of an event's item table asks for.
#pragma once

#include "foundation/assets/resource_helper.h"
#include "foundation/records/item_data_base.h"

namespace dwellmix {

inline bool HasAnimatedIcon(const ItemDataBase& row) {
    return row.IconID.find("rigmo") != std::string::npos;
}

/// Also for a row whose icon on the board is animated.
inline Sprite StillIcon(const ItemDataBase& row) {
    return ResourceHelper::GetIconSprite(row.IconID.empty() || HasAnimatedIcon(row) ? row.ID : row.IconID);
}

}  // namespace dwellmix
