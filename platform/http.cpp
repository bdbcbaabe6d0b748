/*
 * Builds requests and manages the transfer that a handle shares with its client. `Send` creates
 * it, `Finish` records the outcome, and the handle's end marks it cancelled.
 */
#include "platform/http.h"

namespace dwellmix {
namespace {

HttpRequest WithJson(HttpMethod method, std::string url, std::string json) {
    return {method, std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds) {
    return {.url = std::move(url), .timeoutSeconds = timeoutSeconds};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return WithJson(HttpMethod::Post, std::move(url), std::move(json));
}

HttpRequest HttpRequest::PutJson(std::string url, std::string json) {
    return WithJson(HttpMethod::Put, std::move(url), std::move(json));
}

HttpRequest HttpRequest::Download(std::string url, std::string path) {
    return {.url = std::move(url), .downloadTo = std::move(path)};
}

void HttpTransfer::Finish(int status, std::string error) {
    // An error passed in wins over the status; 404 without one becomes "HTTP status 404".
    if (error.empty() && !IsSuccessStatus(status)) error = "HTTP status " + std::to_string(status);
    response.status = status;
    response.error = std::move(error);
    progress = 1;
    done = true;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // The old transfer moves into a temporary, whose destructor cancels it as this returns.
    WebRequest replaced(std::exchange(transfer_, std::move(other.transfer_)));
    return *this;
}

WebRequest::~WebRequest() {
    // The pointer is null after a move or `Detach`, so nothing is cancelled then.
    if (transfer_) transfer_->cancelled = true;
}

WebRequest IHttpClient::Send(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->request = std::move(request);
    // `Start` gets a share of its own, so the transfer can outlive the handle.
    Start(transfer);
    return WebRequest(std::move(transfer));
}

}  // namespace dwellmix
