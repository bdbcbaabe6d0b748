// The popup into which the player types a gift code.
#pragma once

#include "foundation/records/key_value.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/text_input.h"

namespace dwellmix {

class GiftCodePanelController : public Component {
public:
    static void OnSpawn(SceneObject& parent);

    Ref<AnimatedPopup> view;
    Ref<SceneObject> sendGiftCodePanel;
    Ref<SceneObject> sendFailurePanel;
    Ref<TextInput> giftCodeInput;
    Ref<Text> failureText;

    void OnClickRewardBtn();
    void OnClickRetryBtn() { ShowFailure(false); }
    void OnClickClose() { view->Discard(); }

private:
    /// The server has spent the code, so the gifts are granted even when the panel has gone, once the player is home,
    /// and saved at once.
    static Routine GetGiftPack(Ref<GiftCodePanelController> panel, KeyValues giftPack);
    void GetGiftMessage(const std::string& message);
    void ShowFailure(bool failed);
};

}  // namespace dwellmix
