// The popup that lists rewards and pays them, at once or when the player claims them. A list that waits for its claim
// is kept in the save as owed.
#pragma once

#include "foundation/records/key_value.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class AnimatedPopup;
class UIMainController;

class RewardPanelController : public Component {
public:
    Ref<AnimatedPopup> view;
    Ref<UIMainController> hud;
    Ref<SceneObject> TaskContent;
    Template pfItem;

    /// A currency pays its `Value`; any other item is paid once.
    void OnShow(KeyValues list, bool claimAtOnce);
    void SetUpData(KeyValues list);
    void OnClaim();
    void OnHide();
    void DOClaim();
    bool IsOpen() const;

private:
    KeyValues rewards;
    bool immediatelyClaimed = false;
};

}  // namespace dwellmix
