// Some of the HUD's buttons, which slide off the screen together.
#pragma once

#include <string>

#include "platform/scene/ref.h"

namespace dwellmix {

class Animator;

/// Asking for the state that it is already in does nothing.
struct MenuGroup {
    Ref<Animator> animator;
    std::string showState;
    std::string hideState;

    void Show() const;
    void Hide() const;
};

}  // namespace dwellmix
