#include "platform/desktop/curl_courier.h"

namespace dwellmix {
namespace {

constexpr std::chrono::milliseconds kPollInterval{4};
constexpr std::chrono::seconds kGrace{2};

}  // namespace

void CurlCourier::Carry(HttpRequest request, Answered answered) {
    worker_.Run([this, request = std::move(request), answered = std::move(answered)](const std::stop_token& stop) {
        const WebRequest sent = http_.Send(request);
        while (!stop.stop_requested()) {
            http_.Poll(0);
            if (sent.IsDone()) return answered(sent.Response());
            std::this_thread::sleep_for(kPollInterval);
        }
    });
}

void CurlCourier::FinishErrands() {
    worker_.WaitUntilIdle(kGrace);
}

}  // namespace dwellmix
