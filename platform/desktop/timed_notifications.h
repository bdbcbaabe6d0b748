// A desktop schedules nothing for a program, so a thread waits for each notification: only those that fall due while
// the game runs, minimised or not, are shown.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/notifications.h"

namespace dwellmix {

class TimedNotifications final : public INotifications {
public:
    /// Runs on the waiting thread.
    using Show = std::function<void(const Notification&)>;

    TimedNotifications(const IClock& clock, Show show) : clock_(clock), show_(std::move(show)) {}

    /// Desktops have no channels.
    void RegisterChannel(const NotificationChannel& /*channel*/) override {}
    void Send(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    /// Unlike the steady clock, it goes on while the machine sleeps.
    using WallClock = std::chrono::system_clock;

    void Watch(const std::stop_token& stop);

    const IClock& clock_;
    const Show show_;
    std::mutex mutex_;
    std::condition_variable_any added_;
    std::multimap<WallClock::time_point, Notification> scheduled_;
    std::jthread thread_{[this](const std::stop_token& stop) { Watch(stop); }};
};

}  // namespace dwellmix
