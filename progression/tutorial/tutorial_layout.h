// The objects through which a scene's tutorial shows itself.
#pragma once

#include "progression/tutorial/tutorial_controller.h"

namespace dwellmix {

/// Gives a runner, on an object as large as the screen, the parent of its overlays and its guiding hand.
void BuildTutorialRunner(TutorialRunner& runner);
TutorialController& BuildMainTutorial(SceneObject& parent);

}  // namespace dwellmix
