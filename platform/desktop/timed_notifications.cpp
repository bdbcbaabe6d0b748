/*
 * Send and the cancelling methods change a map sorted by due time, under one mutex, while Watch
 * sleeps on its own thread until the earliest entry is due and shows it.
 */
#include "platform/desktop/timed_notifications.h"

namespace dwellmix {

void TimedNotifications::Send(const Notification& notification) {
    Cancel(notification.id);
    const std::chrono::duration<double> delay(notification.fireTime - clock_.Now());
    const std::lock_guard lock(mutex_);
    scheduled_.emplace(WallClock::now() + std::chrono::duration_cast<WallClock::duration>(delay), notification);
    added_.notify_all();
}

void TimedNotifications::Cancel(int id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(scheduled_, [id](const auto& entry) { return entry.second.id == id; });
}

void TimedNotifications::CancelAll() {
    const std::lock_guard lock(mutex_);
    scheduled_.clear();
}

void TimedNotifications::Watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [this] { return !scheduled_.empty(); }) && !stop.stop_requested()) {
        const WallClock::time_point due = scheduled_.begin()->first;
        if (WallClock::now() < due) {
            // Wakes early when the first due time changes: if it was 60 seconds away and a new one
            // is 10 away, the loop starts over with the nearer.
            added_.wait_until(lock, stop, due, [&] { return scheduled_.empty() || scheduled_.begin()->first != due; });
            continue;
        }
        const Notification notification = scheduled_.extract(scheduled_.begin()).mapped();
        // Unlocked, so that show_ may itself call Send or Cancel.
        lock.unlock();
        show_(notification);
        lock.lock();
    }
}

}  // namespace dwellmix
