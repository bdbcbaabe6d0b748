// The white rim around picked furniture, worked out from its picture so that a room's bundle need not carry one.
#pragma once

#include "platform/picture.h"

namespace dwellmix {

/// How far the rim reaches beyond the solid parts, in pixels. Shadows and glows are not solid.
inline constexpr int kOutlineWidth = 8;

/// A white shape that is `kOutlineWidth` larger on every side, to be drawn behind the picture. Null for null.
Sprite OutlineAround(const Sprite& picture);

}  // namespace dwellmix
