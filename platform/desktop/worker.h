// A thread for calls that would hold up a frame. Its jobs run one at a time, in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace dwellmix {

/// When it ends, it waits for the running job and drops the rest. So it goes after whatever its jobs use.
class Worker {
public:
    /// The token tells a long job that the worker is ending.
    using Job = std::function<void(const std::stop_token&)>;

    /// From any thread.
    void Run(Job job);
    void WaitUntilIdle(std::chrono::milliseconds atMost);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The first stays while it runs.
    std::deque<Job> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace dwellmix
