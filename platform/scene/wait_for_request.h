// Lets a routine wait for a web request:
//
//     const WebRequest request = platform::Http().Send(HttpRequest::Get(url));
//     const WaitUntil answered = WaitForRequest(request);
//     co_await answered;
//
// A request held by the routine is cancelled when the routine is stopped.
#pragma once

#include "platform/http.h"
#include "platform/scene/routine.h"

namespace dwellmix {

inline WaitUntil WaitForRequest(const WebRequest& request) {
    return WaitUntil([&request] { return request.IsDone(); });
}
void WaitForRequest(WebRequest&&) = delete;

}  // namespace dwellmix
