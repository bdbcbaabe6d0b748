/*
 * Shows one notification per call: it connects to libnotify, builds the bubble, adds the icon if
 * there is one, shows it and disconnects. The library's functions are looked up on the first call
 * and kept in `Notify`. Failures end in the log and are not returned.
 */
#include "platform/desktop/notify_bubble.h"

#include <libnotify/notify.h>

#include "platform/desktop/late_library.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

/// libnotify, which brings GdkPixbuf, opened with the first reminder.
struct Notify {
    Notify() {
        LateLibrary library("libnotify.so.4");
        init = library.Find<decltype(&notify_init)>("notify_init");
        uninit = library.Find<decltype(&notify_uninit)>("notify_uninit");
        bubble = library.Find<decltype(&notify_notification_new)>("notify_notification_new");
        setImage = library.Find<decltype(&notify_notification_set_image_from_pixbuf)>(
            "notify_notification_set_image_from_pixbuf");
        show = library.Find<decltype(&notify_notification_show)>("notify_notification_show");
        // Found through libnotify's handle, because `dlsym` also searches the libraries that it
        // depends on.
        picture = library.Find<decltype(&gdk_pixbuf_new_from_data)>("gdk_pixbuf_new_from_data");
        error = library.Error();
    }

    decltype(&notify_init) init;
    decltype(&notify_uninit) uninit;
    decltype(&notify_notification_new) bubble;
    decltype(&notify_notification_set_image_from_pixbuf) setImage;
    decltype(&notify_notification_show) show;
    decltype(&gdk_pixbuf_new_from_data) picture;
    std::string error;
};

}  // namespace

void ShowNotifyBubble(const char* appName, const Notification& notification, const Bitmap& icon) {
    // Made once, even if two threads arrive together; a failed opening is remembered and not tried
    // again.
    static const Notify notify;
    if (!notify.error.empty()) return LogInfo("Reminders cannot be shown on this desktop ({})", notify.error);
    if (!notify.init(appName)) return LogInfo("Reminders cannot be shown on this desktop");
    NotifyNotification* bubble = notify.bubble(notification.title.c_str(), notification.text.c_str(), nullptr);
    if (!icon.Empty()) {
        constexpr int kBitsPerSample = 8;
        // The picture borrows the icon's pixels without copying them, and with no destroy function
        // leaves them to the icon. A row is four bytes a pixel, so 192 for a width of 48.
        g_autoptr(GdkPixbuf) picture = notify.picture(icon.rgba.data(), GDK_COLORSPACE_RGB, true, kBitsPerSample,
                                                      icon.width, icon.height, icon.width * 4, nullptr, nullptr);
        notify.setImage(bubble, picture);
    }
    g_autoptr(GError) error = nullptr;
    if (!notify.show(bubble, &error)) {
        LogInfo("A reminder cannot be shown ({})", error ? error->message : "no notification service");
    }
    // Releases the bubble that `notify_notification_new` gave, whether or not it was shown.
    g_object_unref(bubble);
    notify.uninit();
}

}  // namespace dwellmix
