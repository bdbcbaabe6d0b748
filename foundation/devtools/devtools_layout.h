// Builds the developers' aids. Their captions come from the XML label table, in the developers' two languages.
#pragma once

#include "foundation/devtools/cheat_controller.h"

namespace dwellmix {

/// The cheat group goes below `boardScreen`. On a listed device, the frame-time overlay and the log window come too.
CheatController& BuildDevTools(SceneObject& parent, SceneObject& boardScreen);

/// The entry in the settings, about the origin of `slot`.
void AddCheatSetting(CheatController& cheats, SceneObject& slot);
/// The task ids, at the left edge of a screen-sized `taskPanel`.
void AddCheatTask(CheatController& cheats, SceneObject& taskPanel);
/// The entry of an event scene.
void AddCheatInEvent(CheatController& cheats);

}  // namespace dwellmix
