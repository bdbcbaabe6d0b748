// Builds a room from its plan: the background, and for each slot its picture, buttons and effects.
#pragma once

#include "decoration/room/deco_room_controller.h"
#include "decoration/room/room_plan.h"

namespace dwellmix {

DecoRoomController& BuildRoom(SceneObject& parent, const RoomPlan& plan, const IBundle& bundle);

}  // namespace dwellmix
