// The camera's flash, and the popup that shows the picture taken.
#pragma once

#include "decoration/screenshot/capture_screen_shot.h"

namespace dwellmix {

CaptureScreenShot& BuildScreenshotPanel(SceneObject& parent);

}  // namespace dwellmix
