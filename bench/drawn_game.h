// Times the frames of a headless game, each played and then shown in a window of 1920 x 1080.
#pragma once

#include "bench/measure.h"
#include "platform/desktop/window.h"
#include "tests/support/headless_game.h"

namespace dwellmix::bench {

class DrawnGame {
public:
    /// Draws what is on screen until its textures have settled, so that they weigh on no figure.
    explicit DrawnGame(HeadlessGame& game);

    void Frame();
    /// All in seconds. A typical frame is painted whole.
    double TypicalFrame();
    /// Without the drawing: update, layout and the draw list.
    double TypicalWork();
    /// The slowest of the next frames, the first of which includes `action`, such as releasing a pressed button.
    double SlowestFrameAfter(const std::function<void()>& action, int frames = 60);
    /// The same over frames played as a window plays them at 60 Hz, each lasting at least its time, until `shown`
    /// holds and nothing is left to paint: so that work on other threads, such as decoding ahead, takes the frames
    /// that it takes a player. Throws when that lasts longer than `maxSeconds`.
    double SlowestFrameUntil(const std::function<void()>& action, const std::function<bool()>& shown,
                             double maxSeconds = 10);

private:
    HeadlessGame& game_;
    Window window_;
};

}  // namespace dwellmix::bench
