// Asks before logging the player out. The scene stays; the next start opens the title screen.
#pragma once

#include "foundation/widgets/animated_popup.h"

namespace dwellmix {

class LogOutController : public Component {
public:
    Ref<AnimatedPopup> view;

    void OnClickLogOut();
    void OnClickClose() { view->Discard(); }
};

}  // namespace dwellmix
