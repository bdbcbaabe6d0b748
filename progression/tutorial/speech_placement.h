// Where the guide stands while she talks about something on the screen.
#pragma once

#include "platform/geometry.h"

namespace dwellmix {

/// The centre for a box of that size: on the screen, next to `target` and, wherever there is room, clear of it.
Vec2 PlaceSpeech(Vec2 size, const Rect& target, const Rect& screen);

}  // namespace dwellmix
