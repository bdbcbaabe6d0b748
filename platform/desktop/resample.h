// Brings a picture to the size at which it is shown.
#pragma once

#include "platform/desktop/surface.h"

namespace dwellmix {

/// Stretches a surface to `width` by `height`, with its borders `from` becoming the borders `to` (both in pixels).
/// Every patch meets the next at a whole pixel, so a nine-slice has no seams.
Surface Resample(Surface source, Insets from, int width, int height, Insets to);

}  // namespace dwellmix
