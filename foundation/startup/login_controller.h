// The title screen, which the game opens at while the player is not logged in.
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

class LoginController : public Component {
public:
    void OnBtnPlayClick();
};

}  // namespace dwellmix
