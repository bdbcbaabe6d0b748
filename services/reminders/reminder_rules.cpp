/*
 * Keeps the table of reminders and works out when each is next due. The caller looks a reminder up
 * by type, then passes it to FireTime with the current local time.
 */
#include "services/reminders/reminder_rules.h"

#include <cmath>

namespace dwellmix {
namespace {

using enum PushNotificationType;

constexpr int kShortestNotice = 3 * kSecondsPerMinute;

// clang-format off
constexpr Reminder kReminders[] = {
    {Noti_Piggy_Bank, "Noti_Piggy_Bank", 0,  8,  30},
    {Noti_Morning,    "Noti_Morning",    0,  8,  30},
    {Noti_Noon,       "Noti_Noon",       0,  11, 55},
    {Noti_Night,      "Noti_Night",      0,  20, 30},
    {noti_D3,         "noti_D3",         2,  20, 0},
    {noti_D7,         "noti_D7",         6,  20, 0},
    {noti_D15,        "noti_D15",        14, 20, 0},
};
// clang-format on

}  // namespace

const Reminder* FindReminder(PushNotificationType type) {
    for (const Reminder& reminder : kReminders) {
        if (reminder.type == type) return &reminder;
    }
    return nullptr;
}

std::optional<DateTime> FireTime(const Reminder& reminder, DateTime now) {
    // The move to the next day depends on the hour alone. For 8:30, a time of 9:00 gives tomorrow,
    // but 8:45 still gives today and so a negative wait.
    const DateTime day = now.Date().AddDays(reminder.daysAhead + (now.Hour() > reminder.hour ? 1 : 0));
    const double wait = day.AddSeconds(reminder.hour * kSecondsPerHour + reminder.minute * kSecondsPerMinute) - now;
    // This catches both the negative wait and the short one: at 8:28 there are 120 seconds left,
    // under the 180 needed.
    if (wait < kShortestNotice) return std::nullopt;
    // Dropping the fraction can make the result up to a second early, never late.
    return now.AddSeconds(std::trunc(wait));
}

}  // namespace dwellmix
