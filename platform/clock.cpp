/*
 * Converts between calendar dates and a stamp, the one value that a `DateTime` stores. The year,
 * month and day come from the whole days since 2000, and the time of day from the seconds since
 * that day's midnight. Each getter works them out afresh.
 */
#include "platform/clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace dwellmix {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kEpoch = chrono::year{2000} / 1 / 1;

constexpr double StampOf(int year, int month, int day) {
    return double((chrono::sys_days{chrono::year{year} / month / day} - kEpoch).count()) * kSecondsPerDay;
}

constexpr double kFirstStamp = StampOf(1, 1, 1);
// The last whole second of the year 9999.
constexpr double kLastStamp = StampOf(10000, 1, 1) - 1;

int DaysSinceEpoch(double stamp) {
    // Rounds down rather than towards zero: a stamp of -1 belongs to day -1, 1999-12-31.
    return int(std::floor(stamp / kSecondsPerDay));
}

chrono::year_month_day CalendarDay(double stamp) {
    return kEpoch + chrono::days{DaysSinceEpoch(stamp)};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : stamp_(StampOf(year, month, day) + hour * kSecondsPerHour + minute * kSecondsPerMinute + second) {}

DateTime DateTime::FromStamp(double secondsSince2000) {
    DateTime date;
    // Not-a-number would pass through the clamp, so it gives 2000-01-01 instead.
    if (!std::isnan(secondsSince2000)) date.stamp_ = std::clamp(secondsSince2000, kFirstStamp, kLastStamp);
    return date;
}

std::int64_t DateTime::Ticks() const {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // The offset is added as an integer, because ticks since the year 1 go beyond what a double
    // holds exactly. A stamp of 0 gives 630822816000000000.
    return std::llround(stamp_ * kTicksPerSecond) - std::int64_t(kFirstStamp) * kTicksPerSecond;
}

int DateTime::Year() const {
    return int(CalendarDay(stamp_).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDay(stamp_).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDay(stamp_).day()));
}

int DateTime::DayOfYear() const {
    return DaysSinceEpoch(stamp_) - DaysSinceEpoch(StampOf(Year(), 1, 1)) + 1;
}

int DateTime::Hour() const {
    // Never negative, even before 2000, as `Date` rounds down. At 08:30:00 the difference is
    // 30600, which gives hour 8 and, from the remaining 1800, minute 30.
    return int(*this - Date()) / kSecondsPerHour;
}

int DateTime::Minute() const {
    return int(*this - Date()) % kSecondsPerHour / kSecondsPerMinute;
}

int DateTime::Second() const {
    return int(*this - Date()) % kSecondsPerMinute;
}

DateTime DateTime::Date() const {
    return FromStamp(double(DaysSinceEpoch(stamp_)) * kSecondsPerDay);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace dwellmix
