// The store packs of the table "IAP_Config".
#pragma once

#include <string_view>

#include "foundation/records/shop_tables.h"
#include "platform/geometry.h"

namespace dwellmix::IAPPackHelper {

/// As the table stood at the start; null when it lacks the pack.
const Pack* GetPack(std::string_view packId);
/// As the table stands now; 0 when it lacks the pack.
float GetPackPrice(std::string_view packId);

/// Pays a pack's content of coins or gems through the HUD. False, and nothing paid, for any other content.
bool SpawnCurrency(const KeyValue& content, Vec2 from);

}  // namespace dwellmix::IAPPackHelper
