// The inventory's button, as a place to drop an item on.
#pragma once

#include "platform/scene/scene_object.h"

namespace dwellmix {

class InventoryHolder : public Component, public IDropHandler {
public:
    /// A flash, shown when it takes an item.
    Ref<SceneObject> effect;

    void OnDrop(const PointerEvent& event) override;
};

}  // namespace dwellmix
