/*
 * Fits a window's shape around the design size.
 */
#include "platform/input.h"

#include <algorithm>

namespace dwellmix {

Vec2 ScreenSizeFor(Vec2 windowPixels) {
    if (windowPixels.x <= 0 || windowPixels.y <= 0) return kDesignSize;
    // For 960 by 1080 the larger ratio, 2, gives 1920 by 2160.
    return windowPixels * std::max(kDesignSize.x / windowPixels.x, kDesignSize.y / windowPixels.y);
}

}  // namespace dwellmix
