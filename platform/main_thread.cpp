/*
 * Gathers work under a mutex and runs it in a batch outside the lock.
 */
#include "platform/main_thread.h"

namespace dwellmix {

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
    // Runs with the mutex held, so a wake callback that used this queue would deadlock.
    if (wake_) wake_();
}

bool MainThreadQueue::HasPosted() {
    const std::lock_guard lock(mutex_);
    return !posted_.empty();
}

void MainThreadQueue::SetWake(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(posted_);
    }
    // With the lock released, work may post more, which waits for the next call.
    for (const auto& work : due) work();
}

}  // namespace dwellmix
