// The device's wall clock, and the calendar. The game takes the date from here and nowhere else.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace dwellmix {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

/// What a clock shows, in no particular time zone.
class DateTime {
public:
    /// 2000-01-01 00:00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Stamps outside the years 1 to 9999 give the nearest date within them.
    static DateTime FromStamp(double secondsSince2000);

    /// Seconds since 2000-01-01 00:00:00: the unit of every saved time.
    double Stamp() const { return stamp_; }
    /// Tenths of a microsecond since the year 1.
    std::int64_t Ticks() const;

    int Year() const;
    int Month() const;      ///< from 1
    int Day() const;        ///< from 1
    int DayOfYear() const;  ///< from 1
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// The midnight that began this day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const { return FromStamp(stamp_ + seconds); }
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    /// "2021-12-25T08:30:00".
    std::string ToString() const;

    /// The seconds between two readings.
    double operator-(DateTime earlier) const { return stamp_ - earlier.stamp_; }
    // clang-tidy 14 takes the 0 that a defaulted comparison compares with for a pointer.
    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    double stamp_ = 0;
};

class IClock {
public:
    virtual ~IClock() = default;

    /// Local time. The player can set it back.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

namespace platform {
IClock& Clock();
}

}  // namespace dwellmix
