// Rewarded videos in a test. None is loaded until the test calls `game.adNetwork.SetStocked(true)`.
#pragma once

#include "tests/support/headless_game.h"

namespace dwellmix {

/// Watches the video that has been asked for to its end, and runs until it has paid.
inline void WatchVideo(HeadlessGame& game) {
    game.Tap("TestSheet/Watch");
    game.Run(0.5);
}

}  // namespace dwellmix
