// Carries web requests on a thread of its own, one at a time, so that a later upload never overtakes an earlier one.
#pragma once

#include "platform/courier.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/worker.h"

namespace dwellmix {

class CurlCourier final : public ICourier {
public:
    void Carry(HttpRequest request, Answered answered) override;
    void FinishErrands() override;

private:
    /// Used only by the worker.
    CurlHttpClient http_{false};
    Worker worker_;
};

}  // namespace dwellmix
