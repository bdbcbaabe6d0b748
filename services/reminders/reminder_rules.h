// The reminders, and when each falls due.
#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace dwellmix {

/// Its number is the notification's id.
enum class PushNotificationType {
    None,
    Noti_Piggy_Bank,
    Energ,
    Noti_Night,
    Noti_Morning,
    Noti_Noon,
    DailyLogin,
    noti_D3,
    noti_D7,
    noti_D15,
    Next48hour,
};

struct Reminder {
    PushNotificationType type;
    /// As the text keys spell the type.
    std::string_view name;
    int daysAhead;
    int hour;
    int minute;
};

/// Null for a type that is never scheduled.
const Reminder* FindReminder(PushNotificationType type);

/// Once the reminder's hour is over it moves on a day. Nothing from three minutes before its time until then.
std::optional<DateTime> FireTime(const Reminder& reminder, DateTime now);

}  // namespace dwellmix
