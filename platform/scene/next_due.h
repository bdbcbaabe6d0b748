// When the scene next needs a frame. Whatever cannot tell asks for every frame, so a world that only seems at rest is
// still stepped.
#pragma once

#include <limits>
#include <span>

#include "platform/scene/routine.h"

namespace dwellmix {

struct FrameTime;

/// A moment on one of the stage's clocks at which something needs a frame.
struct Due {
    /// `Frames` and `EndOfFrame` stand for the next frame, whatever `at` says.
    Wait::Kind kind = Wait::Kind::Frames;
    /// A reading of that clock, as `FrameTime::On` gives it.
    double at = 0;

    static Due NextFrame() { return {}; }
    static Due Never() { return {Wait::Kind::RealSeconds, std::numeric_limits<double>::infinity()}; }
    /// So many seconds after `now`, on the clock of that kind.
    static Due In(const FrameTime& now, Wait::Kind kind, double seconds);
};

/// Real seconds from `now` to the earliest of the dues: 0 when one wants the next frame, infinity when there are none.
/// Game seconds pass at the time scale, so not at all while it is 0.
double RealSecondsUntil(std::span<const Due> dues, const FrameTime& now, float timeScale);

}  // namespace dwellmix
