// The room gift: the box alone on a dimmed screen, and then its rewards.
#pragma once

#include "decoration/gift/complete_room_gift_panel.h"

namespace dwellmix {

CompleteRoomGiftPanel& BuildRoomGift(SceneObject& parent);

}  // namespace dwellmix
