/*
 * Formats a remaining time, and keeps a label up to date with it.
 */
#include "progression/hud/season_countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/widgets/text.h"

namespace dwellmix {

std::string DaysHoursMinutes(double secondsLeft) {
    // Partial minutes are dropped: 93959 seconds still give "1d 2h 5m".
    const auto seconds = std::int64_t(std::max(0.0, secondsLeft));
    return fmt::format("{}d {}h {}m", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
                       seconds % kSecondsPerHour / kSecondsPerMinute);
}

Routine CountDownTo(DateTime end, Ref<Text> label) {
    // Runs on past `end`, showing zeros, and stops once the label is gone.
    while (label) {
        label->SetText(DaysHoursMinutes(end - platform::Clock().Now()));
        co_await WaitSeconds(kSeasonRefreshSeconds);
    }
}

}  // namespace dwellmix
