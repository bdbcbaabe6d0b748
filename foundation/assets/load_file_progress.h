// How far a bundle's file that is being opened in the background has come.
#pragma once

#include <chrono>
#include <future>
#include <memory>

#include "platform/bundle.h"

namespace dwellmix {

class LoadFileProgress {
public:
    using Request = std::shared_future<std::shared_ptr<IBundle>>;

    explicit LoadFileProgress(Request request) : request_(std::move(request)) {}

    bool IsDone() const { return request_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Opening has no stages: 0 until it has ended, then 1.
    float GetProgress() const { return IsDone() ? 1 : 0; }

private:
    Request request_;
};

}  // namespace dwellmix
