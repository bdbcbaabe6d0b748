// The season's two dates, which the settings may move. Both are midnights of the device's local clock.
#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace dwellmix {

/// What the intro panel counts down to.
DateTime SeasonIntroDate();
/// When the pass ends, and the home screen's season button goes.
DateTime SeasonEndDate();

/// Reads "2027-12-25". Empty for any other form, and for a day that the calendar lacks.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace dwellmix
