/*
 * One queue under one mutex links callers to the thread that runs their jobs.
 */
#include "platform/desktop/worker.h"

namespace dwellmix {

void Worker::Run(Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void Worker::WaitUntilIdle(std::chrono::milliseconds atMost) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, atMost, [this] { return jobs_.empty(); });
}

void Worker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // With jobs still queued, the wait returns true even on a stop; the second test drops them.
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(jobs_.front());
        lock.unlock();
        job(stop);
        lock.lock();
        // Popped only now, so WaitUntilIdle also waits for the running job.
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace dwellmix
