// One house's tab in the house selection.
#pragma once

#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

// A tab caches its house's lock state, which both its own click and the panel's house selection
// consult.
class SelectHouseController;

class HouseButton : public Component {
public:
    int ID = 0;
    // As of the last SetUpData, so call that again after a house opens.
    bool isUnlock = false;
    Ref<SelectHouseController> panel;
    Ref<SceneObject> Lock;
    Ref<SceneObject> Select;
    Ref<Image> imgHouse;
    Ref<Text> txtName;

    void SetUpData();
    void OnClick();
    void ActiveSelect(bool active) const { Select->SetActive(active); }
};

}  // namespace dwellmix
