#include "platform/desktop/notify_bubble.h"

#include <libnotify/notify.h>

#include "platform/log.h"

namespace dwellmix {

void ShowNotifyBubble(const char* appName, const Notification& notification, const Bitmap& icon) {
    if (!notify_init(appName)) return LogInfo("Reminders cannot be shown on this desktop");
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
    if (!icon.Empty()) {
        constexpr int kBitsPerSample = 8;
        g_autoptr(GdkPixbuf) picture =
            gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, true, kBitsPerSample, icon.width,
                                     icon.height, icon.width * 4, nullptr, nullptr);
        notify_notification_set_image_from_pixbuf(bubble, picture);
    }
    g_autoptr(GError) error = nullptr;
    if (!notify_notification_show(bubble, &error)) {
        LogInfo("A reminder cannot be shown ({})", error ? error->message : "no notification service");
    }
    g_object_unref(bubble);
    notify_uninit();
}

}  // namespace dwellmix
