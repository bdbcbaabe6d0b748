// What the home screen's season button shares with the season's own panels.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace dwellmix {

class Text;

/// The stored preference that is set once the season's intro has been passed.
inline constexpr char kPlayedSeasonKey[] = "is_played_ssevent";
inline constexpr float kSeasonRefreshSeconds = 30;

/// "1d 2h 5m", and all zeros once the time is up.
std::string DaysHoursMinutes(double secondsLeft);
/// Keeps the label at the time left until `end` on the device's local clock.
Routine CountDownTo(DateTime end, Ref<Text> label);

}  // namespace dwellmix
