// Takes a picture of the game's own screen.
#pragma once

#include "platform/picture.h"

namespace dwellmix {

class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;

    /// The scene as it stands now, at the window's resolution.
    virtual Bitmap Capture() = 0;
};

namespace platform {
IScreenCapture& ScreenCapture();
}

}  // namespace dwellmix
