// A furniture slot's two panels. Each goes under a parent as large as the screen, hidden at first.
#pragma once

#include "decoration/room/item_deco_controller.h"

namespace dwellmix {

class IBundle;

void AddStylePicker(SceneObject& parent, ItemDecoController& slot);
void AddUnlockPanel(SceneObject& parent, ItemDecoController& slot, const IBundle& room);

}  // namespace dwellmix
