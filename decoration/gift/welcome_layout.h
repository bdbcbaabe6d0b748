// The popups for a new room and a new house. Each is made for one use under a parent as large as the screen.
#pragma once

#include "decoration/gift/new_apartment.h"
#include "decoration/gift/new_room_panel.h"

namespace dwellmix {

NewRoomPanel& BuildNewRoomPanel(SceneObject& parent);
NewApartment& BuildNewApartment(SceneObject& parent);

}  // namespace dwellmix
