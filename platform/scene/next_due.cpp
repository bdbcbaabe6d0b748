/*
 * Turns waits on the game or real clock into the real seconds until a frame is needed.
 */
#include "platform/scene/next_due.h"

#include <algorithm>

#include "platform/scene/stage.h"

namespace dwellmix {

Due Due::In(const FrameTime& now, Wait::Kind kind, double seconds) {
    return {kind, now.On(kind) + seconds};
}

double RealSecondsUntil(std::span<const Due> dues, const FrameTime& now, float timeScale) {
    double earliest = std::numeric_limits<double>::infinity();
    for (const Due& due : dues) {
        double seconds = 0;
        if (due.kind == Wait::Kind::RealSeconds) seconds = due.at - now.realSeconds;
        if (due.kind == Wait::Kind::Seconds) {
            seconds = due.at - now.seconds;
            // With 3 game seconds left at scale 0.5 this gives 6 real ones. An overdue wait skips
            // the division, so it asks for a frame even at scale 0.
            if (seconds > 0) seconds = timeScale > 0 ? seconds / timeScale : std::numeric_limits<double>::infinity();
        }
        earliest = std::min(earliest, std::max(seconds, 0.0));
        if (earliest <= 0) break;
    }
    return earliest;
}

}  // namespace dwellmix
