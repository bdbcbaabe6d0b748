#include "foundation/toolkit/tool_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/toolkit/saturate.h"
#include "foundation/toolkit/strings.h"

namespace dwellmix::ToolHelper {
namespace {

constexpr double kThousand = 1000;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr std::string_view kNamedThousands = "KMBT";

std::string TimeText(int hours, double sec, bool ignoreHour00) {
    const auto rest = fmt::format("{:02}:{:02}", std::max(0, GetMinutes(sec)), std::max(0, GetSeconds(sec)));
    return hours <= 0 && ignoreHour00 ? rest : fmt::format("{:02}:{}", std::max(0, hours), rest);
}

/// The suffix of a number that was divided by 1000 so many times: " K" to " T", " a" to " z", " aa" to " az".
std::string Suffix(int thousands) {
    constexpr int kLetters = 26;
    const int letter = thousands - int(kNamedThousands.size()) - 1;
    if (letter < 0) return {' ', kNamedThousands[thousands - 1]};
    if (letter < kLetters) return {' ', char('a' + letter)};
    if (letter < 2 * kLetters) return {' ', 'a', char('a' + letter - kLetters)};
    return {};
}

/// For a number of at least 1000: "1.23 K" up to the trillions, then "1.23e15".
std::string Abbreviate(double x) {
    double scaled = x;
    for (int thousands = 1; thousands <= std::ssize(kNamedThousands); ++thousands) {
        scaled /= kThousand;
        if (scaled < kThousand) return fmt::format("{:.2f}{}", scaled, Suffix(thousands));
    }
    return ReplaceAll(fmt::format("{:.2e}", x), "+", "");
}

std::string Whole(double x) {
    return fmt::format("{:.0f}", std::trunc(x) + 0.0);  // Adding zero turns -0 into 0.
}

}  // namespace

double ConvertToUnixTimeNow() {
    return platform::Clock().Now().Stamp();
}

bool IsPassNextDay(DateTime date) {
    return date.Date() < platform::Clock().Now().Date();
}

int GetSecondsLeft(int hours, int minutes, int seconds) {
    const DateTime now = platform::Clock().Now();
    return (hours - now.Hour()) * kSecondsPerHour + (minutes - now.Minute()) * kSecondsPerMinute +
           (seconds - now.Second()) + (hours < now.Hour() ? kSecondsPerDay : 0);
}

int GetHours(double totalSeconds) {
    return SaturateToInt(totalSeconds / kSecondsPerHour);
}

int GetMinutes(double totalSeconds) {
    return SaturateToInt(std::fmod(totalSeconds / kSecondsPerMinute, kMinutesPerHour));
}

int GetSeconds(double totalSeconds) {
    return SaturateToInt(std::fmod(totalSeconds, kSecondsPerMinute));
}

std::string GetTextTime(double sec, bool ignoreHour00) {
    return TimeText(GetHours(sec) % kHoursPerDay, sec, ignoreHour00);
}

std::string GetTextTimeLarge(double sec, bool ignoreHour00) {
    return TimeText(GetHours(sec), sec, ignoreHour00);
}

std::string FormatLong(std::int64_t n) {
    return n < std::int64_t(kThousand) ? std::to_string(n) : Abbreviate(double(n));
}

std::string FormatMultiplier(double x) {
    return x < kThousand ? fmt::format("{:.2f}", x) : Abbreviate(x);
}

std::string FormatDouble(double x) {
    if (x < kThousand || !std::isfinite(x)) return Whole(x);
    const int thousands = int(std::log10(x)) / 3;
    return ReplaceAll(fmt::format("{:.2f}", x / std::pow(kThousand, thousands)), ".00", "") + Suffix(thousands);
}

std::string FormatDouble2(double x) {
    return FormatDouble(x);
}

std::string FormatFloat(float x) {
    auto text = fmt::format("{:.2f}", x);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::vector<int> GetIndexOfSmallestNumber(std::span<const int> list) {
    const auto smallest = std::ranges::min_element(list);
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[i] == *smallest) indexes.push_back(i);
    }
    return indexes;
}

}  // namespace dwellmix::ToolHelper
