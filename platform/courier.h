// Web requests that go on without the frames, for work that must finish while the game is paused or closing.
#pragma once

#include <functional>

#include "platform/http.h"

namespace dwellmix {

class ICourier {
public:
    using Answered = std::function<void(const HttpResponse&)>;

    virtual ~ICourier() = default;

    /// From any thread. Requests go out in order, and `answered` runs on the courier's thread.
    virtual void Carry(HttpRequest request, Answered answered) = 0;
    /// Gives what is under way a moment to arrive before the program ends.
    virtual void FinishErrands() = 0;
};

}  // namespace dwellmix
