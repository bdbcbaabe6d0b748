// A download's file, written on a thread of its own: a frame that receives megabytes would otherwise wait for the disk.
#pragma once

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/files.h"

namespace dwellmix {

/// A `PendingFile` whose writes happen in order on another thread. Dropped before it is committed, it leaves no trace,
/// and waits for no more than one slice of the writing.
class BackgroundDraft {
public:
    explicit BackgroundDraft(std::string path);
    ~BackgroundDraft();
    BackgroundDraft(const BackgroundDraft&) = delete;
    BackgroundDraft& operator=(const BackgroundDraft&) = delete;

    /// False once a write has failed, since the rest could not make a whole file.
    bool Append(std::string_view bytes);
    /// What was appended and is not yet written.
    std::size_t Backlog() const;
    /// Once, after the last `Append`: writes the rest, then puts the file in its place. Gives the error, if any.
    std::future<std::string> Commit();

private:
    void Write();

    PendingFile file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::string queued_;
    std::size_t writing_ = 0;
    bool failed_ = false;
    bool committing_ = false;
    std::atomic<bool> dropped_ = false;
    std::promise<std::string> committed_;
    /// Last, so that it starts once the rest is there.
    std::thread writer_;
};

}  // namespace dwellmix
