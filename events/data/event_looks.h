// The name and the pictures by which an event is known, also outside its own scene.
#pragma once

#include <string>

#include "platform/picture.h"

namespace dwellmix {

std::string EventNameKey(int eventID);
/// Both are null for an event that has none.
Sprite EventEmblem(int eventID);
Sprite EventBanner(int eventID);

}  // namespace dwellmix
