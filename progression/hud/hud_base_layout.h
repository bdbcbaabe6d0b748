// What every HUD has: the top bar, the blocker, the curtains, the toast and the buy-energy popup.
#pragma once

#include "platform/scene/widgets/button.h"
#include "progression/hud/ui_main_controller.h"

namespace dwellmix {

struct HudBaseParts {
    /// As large as the screen. Its top right corner is free.
    SceneObject& topBar;
    /// The star and its bar; it does nothing until it is bound.
    Button& level;
};

/// Builds below the object of `hud`, which is as large as the screen and on `layer::kHud`.
HudBaseParts BuildHudBase(UIMainController& hud);

/// A time left beneath a tile button, on a tag that is the text's parent.
Text& AddTimeTag(SceneObject& tile);

}  // namespace dwellmix
