// The desktop's frame loop.
#pragma once

#include <functional>

namespace dwellmix {

class Game;
class Window;

/// From now on SIGINT and SIGTERM end the main loop, not the process.
void CatchEndSignals();
/// Sixty frames a second, asleep in between, until the window is closed. At rest, the game sleeps until the player or
/// another thread does something, or until its next timed change. Minimised, the game is paused and not drawn.
/// `afterFirstFrame` runs once the first frame is shown, for what can wait until then.
void RunMainLoop(Game& game, Window& window, const std::function<void()>& afterFirstFrame);

}  // namespace dwellmix
