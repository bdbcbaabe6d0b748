// Messages that the system shows at a later time.
#pragma once

#include <string>

#include "platform/clock.h"

namespace dwellmix {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 0, never shown, to 4, urgent.
    int importance = 0;
};

struct Notification {
    /// Replaces a scheduled one with the same id.
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// On the local clock.
    DateTime fireTime;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

namespace platform {
INotifications& Notifications();
}

}  // namespace dwellmix
