// The season pass's button, with its dot. It shares its object with the `BattlePassDataController`.
#pragma once

#include "platform/scene/instantiate.h"

namespace dwellmix {

class BattlePassPanelController;

class BattlePassController : public Component {
public:
    Ref<SceneObject> canvas;
    Template BPPanel;
    Ref<SceneObject> BPNoti;
    /// Null while the pass is closed.
    Ref<BattlePassPanelController> panel;

    void OnStart() override { StartRoutine(CheckBPNotiSoon()); }
    void OnClickBPBtn();
    void CheckBPNoti();

private:
    Routine CheckBPNotiSoon();
};

}  // namespace dwellmix
