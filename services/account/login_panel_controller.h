// The popup that offers the two logins, and the one that offers the reward for having logged in.
#pragma once

#include "foundation/records/key_value.h"
#include "foundation/widgets/animated_popup.h"

namespace dwellmix {

class LoginPanelController : public Component {
public:
    static KeyValues LoginReward() { return {{"22_4_1", "100"}, {"35_4_1", "50"}}; }

    Ref<AnimatedPopup> view;

    void OnClickLogIn();
    void OnClickLogInApple();
    void OnClickClose();
    void OnClickClaim();
};

}  // namespace dwellmix
