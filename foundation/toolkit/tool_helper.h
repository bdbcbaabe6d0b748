// Time stamps, remaining-time texts, number formats and other small services that every floor uses.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace dwellmix {

class SceneObject;

namespace ToolHelper {

/// A time stamp counts seconds since 2000-01-01 00:00. This one reads the device's local clock, not the game clock.
double ConvertToUnixTimeNow();
inline double ConvertToUnixTime(DateTime date) {
    return date.Stamp();
}
inline DateTime ConvertFromUnixTime(double stamp) {
    return DateTime::FromStamp(stamp);
}
/// Whether the date lies on an earlier day than today.
bool IsPassNextDay(DateTime date);
/// Until that time of day: tomorrow's once its hour has passed, and negative in the rest of the hour itself.
int GetSecondsLeft(int hours, int minutes, int seconds);

int GetHours(double totalSeconds);
int GetMinutes(double totalSeconds);
int GetSeconds(double totalSeconds);
/// "01:02:05", or "02:05" when no hours are left and `ignoreHour00`. Whole days are dropped.
std::string GetTextTime(double sec, bool ignoreHour00);
/// The same with any number of hours: "25:00:00".
std::string GetTextTimeLarge(double sec, bool ignoreHour00);

/// "999", "1.23 K", "2.50 M".
std::string FormatLong(std::int64_t n);
/// "1.50", "1.23 K".
std::string FormatMultiplier(double x);
/// "999", "12 K", and letters past the trillions: "25 a".
std::string FormatDouble(double x);
std::string FormatDouble2(double x);
/// At most two decimals: "2.5", "3".
std::string FormatFloat(float x);

std::vector<int> GetIndexOfSmallestNumber(std::span<const int> list);

/// Shows the object, at its parent's origin and unscaled.
void SetDefaultTransform(SceneObject& object);
/// Gives `a` the place, size, anchors, pivot and scale of `b`.
void SetRectTransform(SceneObject& a, const SceneObject& b);
void DelaySetActive(SceneObject& object, bool active, float seconds);
/// Hands over the first 80 characters of a page, or an empty text when it cannot be had, unless `owner` has gone.
void GetHtmlFromUri(SceneObject& owner, std::string url, std::function<void(std::string)> done);

}  // namespace ToolHelper
}  // namespace dwellmix
