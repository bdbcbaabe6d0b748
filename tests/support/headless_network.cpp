/*
 * Answers requests on the time that Poll is given. Start turns a transfer into a flight and
 * settles its scripted reply and delay at once, so scripts added or cleared later leave it alone.
 * Poll moves the flights on until each fails or gets its scripted reply or the server's. Errands
 * travel as such flights too, and their callbacks run in the order in which they were carried.
 */
#include "tests/support/headless_network.h"

namespace dwellmix {
namespace {

constexpr char kNoConnection[] = "Couldn't connect to server";

std::string TargetOf(const std::string& url) {
    // The search begins behind "://", so the slashes of the scheme do not count. A host followed
    // by /a?b=1 gives "/a?b=1", and a bare host gives "/".
    const std::size_t path = url.find('/', url.find("://") + 3);
    return path == url.npos ? "/" : url.substr(path);
}

}  // namespace

void HeadlessNetwork::Reply(std::string part, std::string body, int status) {
    scripts_.push_back({std::move(part), ServerReply{status, std::move(body)}});
}

void HeadlessNetwork::Fail(std::string part) {
    // The failure comes after the request's usual delay, while going offline fails it at the next
    // Poll.
    Reply(std::move(part), "", 0);
}

void HeadlessNetwork::Delay(std::string part, float seconds) {
    scripts_.push_back({.part = std::move(part), .seconds = seconds});
}

std::vector<HttpRequest> HeadlessNetwork::Requests(std::string_view part) const {
    std::vector<HttpRequest> matches;
    for (const HttpRequest& request : requests_) {
        if (request.url.find(part) != part.npos) matches.push_back(request);
    }
    return matches;
}

void HeadlessNetwork::Start(std::shared_ptr<HttpTransfer> transfer) {
    // Stays valid after the pointer is moved into the flight, since the flight keeps the same
    // transfer alive.
    const HttpRequest& request = transfer->request;
    if (recordsRequests) requests_.push_back(request);
    Flight flight{.transfer = std::move(transfer), .seconds = latency};
    for (const Script& script : scripts_) {
        // The loop runs through all scripts, so a Reply and a Delay for the same address combine,
        // and a later script replaces just the part that it sets. A scripted delay of 0 still
        // overrides the latency.
        if (request.url.find(script.part) == std::string::npos) continue;
        if (script.reply) flight.reply = script.reply;
        if (script.seconds) flight.seconds = *script.seconds;
    }
    if (failsIf && failsIf(request)) flight.reply = ServerReply{.status = 0};
    flights_.push_back(std::move(flight));
}

void HeadlessNetwork::Poll(float realSeconds) {
    std::erase_if(flights_, [](const Flight& flight) { return flight.transfer->cancelled; });
    for (Flight& flight : flights_) Advance(flight, realSeconds);
    std::erase_if(flights_, [](const Flight& flight) { return flight.transfer->done; });
    // Only the front errand may be answered, so one that finishes early waits for those before it.
    // It leaves the queue before its callback runs, and the loops over the flights are over by
    // then, so the callback may send or carry another request.
    while (!errands_.empty() && errands_.front().request.IsDone()) {
        const Errand errand = std::move(errands_.front());
        errands_.pop_front();
        errand.answered(errand.request.Response());
    }
}

void HeadlessNetwork::DropTransfers() {
    flights_.clear();
    errands_.clear();
}

void HeadlessNetwork::Carry(HttpRequest request, Answered answered) {
    errands_.push_back({Send(std::move(request)), std::move(answered)});
}

void HeadlessNetwork::FinishErrands() {
    // A refused upload, the renewal of its token, and the upload again.
    constexpr int kLongestErrand = 3;
    // No time passes, so only requests without a delay still to run can finish. Each Poll lets a
    // callback send the next request, which the following Poll answers.
    for (int i = 0; i < kLongestErrand; ++i) Poll(0);
}

void HeadlessNetwork::FinishUploads() {
    constexpr float kGraceSeconds = 2;
    // Downloads are dropped unfinished. Of the rest, one with 1.5 seconds to go is still answered,
    // and one with 5 is not.
    std::erase_if(flights_, [](const Flight& flight) { return flight.transfer->request.method == HttpMethod::Get; });
    Poll(kGraceSeconds);
}

void HeadlessNetwork::Advance(Flight& flight, float realSeconds) {
    HttpTransfer& transfer = *flight.transfer;
    const float timeout = transfer.request.timeoutSeconds;
    flight.elapsed += realSeconds;
    if (!online) {
        transfer.Finish(0, kNoConnection);
    } else if (timeout > 0 && timeout < flight.seconds && flight.elapsed >= timeout) {
        transfer.Finish(0, "Timeout was reached");
    } else if (flight.elapsed >= flight.seconds) {
        Answer(flight);
    } else {
        transfer.progress = flight.elapsed / flight.seconds;
    }
}

void HeadlessNetwork::Answer(const Flight& flight) {
    HttpTransfer& transfer = *flight.transfer;
    const HttpRequest& request = transfer.request;
    if (!request.url.starts_with("http")) return transfer.Finish(0, "Unsupported protocol");
    // The server handles the request when the delay is over, not when it is sent, so its state at
    // that moment counts.
    ServerReply reply =
        flight.reply ? *flight.reply : server_->Handle(request.method, TargetOf(request.url), request.body);

    std::string error = reply.status == 0 ? kNoConnection : "";
    // A download leaves the response's body empty and writes its file only on success. If the
    // writing fails, the transfer ends with the server's status and that error.
    if (request.downloadTo.empty()) {
        transfer.response.body = std::move(reply.body);
    } else if (IsSuccessStatus(reply.status)) {
        error = WriteFile(request.downloadTo, reply.body).Error();
    }
    transfer.Finish(reply.status, std::move(error));
}

}  // namespace dwellmix
