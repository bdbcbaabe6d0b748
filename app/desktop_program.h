// The game in a window, on the real facilities.
#pragma once

#include "app/options.h"

namespace dwellmix {

/// Plays until the window is closed or the process is told to end. Throws std::runtime_error, with one line for the
/// player, when the game cannot start.
void RunDesktopProgram(const Options& options);

}  // namespace dwellmix
