// The one queue through which other threads hand their results to the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace dwellmix {

class MainThreadQueue {
public:
    /// From any thread. The work runs at the start of the next frame, so it holds scene objects only by `Ref`.
    void Post(std::function<void()> work);
    /// Runs, in order, what was posted before the call.
    void RunPosted();
    bool HasPosted();
    /// Called on the posting thread after each post, so that a main thread asleep between frames wakes for it.
    void SetWake(std::function<void()> wake);

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;
};

namespace platform {
MainThreadQueue& MainThread();
}

}  // namespace dwellmix
