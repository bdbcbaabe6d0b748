// Labels that show the game's version. Each goes on the object of a `Text`.
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

class VersionDisplay : public Component {
public:
    void OnStart() override;
};

/// The short form, written anew each time it is shown.
class SHowVersion : public Component {
public:
    /// Adds the player's tier.
    bool ShowPlayerClassifyLevel = false;

    void OnEnable() override;
};

}  // namespace dwellmix
