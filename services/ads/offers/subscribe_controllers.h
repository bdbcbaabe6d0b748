// The invitation to sign up for the maker's news on an outside page. The game itself sends and grants nothing.
#pragma once

#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/toggle.h"

namespace dwellmix {

/// Sits on its button.
class SubscribeController : public Component {
public:
    /// Where the panel opens.
    Ref<SceneObject> canvas;

    void SetSubscribeBtnActive(bool bo) { Object().SetActive(bo); }
    void OnClickSubscribe();
};

class SubscribePanelController : public Component {
public:
    Ref<AnimatedPopup> view;
    /// The player's consent.
    Ref<Toggle> toggle;
    Ref<Button> sendGiftBtn;

    void ToggleValueChange() { sendGiftBtn->SetInteractable(toggle->IsOn()); }
    void OnClickSendGift();
    void OnClickUrl();
    void OnClickClose();

    void OnCreate() override;
};

}  // namespace dwellmix
