// Shows a notification on the desktop, through libnotify.
#pragma once

#include "platform/notifications.h"
#include "platform/picture.h"

namespace dwellmix {

/// Waits for the desktop's answer, so it is not for the main thread. Without a notification service it only logs.
void ShowNotifyBubble(const char* appName, const Notification& notification, const Bitmap& icon);

}  // namespace dwellmix
