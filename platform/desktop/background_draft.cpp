#include "platform/desktop/background_draft.h"

#include <algorithm>

namespace dwellmix {
namespace {

constexpr std::size_t kSliceBytes = 1 << 20;

}  // namespace

BackgroundDraft::BackgroundDraft(std::string path) : file_(std::move(path)), writer_([this] { Write(); }) {}

BackgroundDraft::~BackgroundDraft() {
    {
        // Under the lock, or the writer could miss the news between its test and its wait.
        const std::scoped_lock lock(mutex_);
        dropped_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

bool BackgroundDraft::Append(std::string_view bytes) {
    bool idle = false;
    {
        const std::scoped_lock lock(mutex_);
        if (failed_) return false;
        // Only an empty queue can have the writer waiting.
        idle = queued_.empty();
        queued_.append(bytes);
    }
    if (idle) wake_.notify_one();
    return true;
}

std::size_t BackgroundDraft::Backlog() const {
    const std::scoped_lock lock(mutex_);
    return queued_.size() + writing_;
}

std::future<std::string> BackgroundDraft::Commit() {
    {
        const std::scoped_lock lock(mutex_);
        committing_ = true;
    }
    wake_.notify_one();
    return committed_.get_future();
}

void BackgroundDraft::Write() {
    std::string block;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return dropped_ || committing_ || !queued_.empty(); });
        if (dropped_) return;
        if (queued_.empty()) break;
        // The two buffers trade places, so that neither is allocated again.
        block.clear();
        block.swap(queued_);
        writing_ = block.size();
        lock.unlock();
        bool written = true;
        for (std::string_view rest = block; written && !rest.empty() && !dropped_;) {
            const std::string_view slice = rest.substr(0, kSliceBytes);
            written = file_.Append(slice);
            rest.remove_prefix(slice.size());
        }
        lock.lock();
        writing_ = 0;
        failed_ = failed_ || !written;
    }
    lock.unlock();
    committed_.set_value(file_.Commit().Error());
}

}  // namespace dwellmix
