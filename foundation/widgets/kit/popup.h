// The framed window over a dimmed screen.
#pragma once

#include <string>

#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix::kit {

struct PopupParts {
    /// As large as the screen, hidden at first, on `layer::kPopup`. The controller goes here.
    SceneObject& root;
    AnimatedPopup& view;
    /// The frame, with all that pops in and out.
    SceneObject& window;
    /// The room inside the frame and beneath the ribbon: 100 narrower and 150 lower than the window.
    SceneObject& body;
    Text& title;
    Button& close;
};

/// Hides `root`, and has it appear with `window` popping in; for overlays that have no frame.
AnimatedPopup& Animate(SceneObject& root, SceneObject& window);

/// The window of a popup that opens over the settings or the level panel: as large as either, so that no ribbon or
/// close button of theirs shows behind it.
inline constexpr Vec2 kOverPopupSize{1400, 880};

/// `size` is the window's, at most 1760 by 900. `titleKey` may be empty, for a controller to fill.
PopupParts Popup(SceneObject& parent, std::string name, std::string titleKey, Vec2 size);

}  // namespace dwellmix::kit
