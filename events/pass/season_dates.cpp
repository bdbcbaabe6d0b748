/*
 * Supplies the season's dates, taking each from the settings when it parses and otherwise from the
 * built-in value; a malformed setting is also logged.
 */
#include "events/pass/season_dates.h"

#include <cstdio>

#include "platform/log.h"
#include "platform/settings.h"

namespace dwellmix {
namespace {

DateTime DateSetting(std::string_view key, DateTime builtIn) {
    const auto text = platform::Settings().String(key);
    if (text.empty()) return builtIn;
    const auto date = ParseDate(text);
    if (!date) LogError("The setting \"{}\" must be a date such as 2027-12-25, not \"{}\"", key, text);
    return date.value_or(builtIn);
}

}  // namespace

DateTime SeasonIntroDate() {
    return DateSetting("seasonIntroDate", {2021, 12, 25});
}

DateTime SeasonEndDate() {
    return DateSetting("seasonEndDate", {2022, 1, 14});
}

std::optional<DateTime> ParseDate(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3) return std::nullopt;
    const DateTime date(year, month, day);
    // Writing the date back catches what sscanf lets through: "2027-2-3" comes back as
    // "2027-02-03", and trailing text is lost, so both are refused.
    if (date.ToString() != std::string(text) + "T00:00:00") return std::nullopt;
    return date;
}

}  // namespace dwellmix
