// The glows, sparkles and signs that come and go on an item.
#pragma once

#include <span>

#include "board/item/effect_item_controller.h"

namespace dwellmix {

/// The corner of an item that says what state it is in.
inline constexpr Vec2 kMarkPosition{35, -35};

/// By `ITEM_EFFECT`.
std::span<const ItemEffectTemplate> ItemEffectTemplates();

/// A ring and a spray of sparks, played for half a second each time it is shown.
SceneObject& BuildPop(SceneObject& parent);

}  // namespace dwellmix
