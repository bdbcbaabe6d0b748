// The screen of an event board: the home board's, built from the event's classes, with the two recipe views added.
#pragma once

#include "events/board/gameplay_event_controller.h"

namespace dwellmix {

/// `bundle` is the event's, which must be loaded and holds the "backdrop".
GameplayEventController& BuildEventBoard(SceneObject& parent, const std::string& bundle, std::string music);

}  // namespace dwellmix
