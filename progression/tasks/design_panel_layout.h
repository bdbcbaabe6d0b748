// The design button and its popup.
#pragma once

#include "platform/scene/instantiate.h"

namespace dwellmix {

/// Carries a `DesignButtonController`.
Template DesignButtonTemplate();

}  // namespace dwellmix
