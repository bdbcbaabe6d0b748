// A network without sockets, on the frames' time. Unless a test scripts otherwise, the stand-in server answers.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/courier.h"
#include "platform/http.h"
#include "platform/standin/stand_in_server.h"

namespace dwellmix {

/// A script applies to the requests sent after it whose address contains `part`; the latest one wins.
class HeadlessNetwork final : public IHttpClient, public ICourier {
public:
    explicit HeadlessNetwork(StandInServer& server) : server_(&server) {}

    /// For several devices to share one cloud.
    void UseServer(StandInServer& server) { server_ = &server; }

    /// Offline, every request fails, those under way too.
    bool online = true;
    /// Seconds from sending to the answer. Time-outs apply.
    float latency = 0;
    /// Asked about each request as it is sent; those that it picks get no connection.
    std::function<bool(const HttpRequest&)> failsIf;

    void Reply(std::string part, std::string body, int status = 200);
    /// No connection.
    void Fail(std::string part);
    void Delay(std::string part, float seconds);
    void ClearScripts() { scripts_.clear(); }

    /// Each request is recorded as it is sent, unless a run that reads none of them turns this off: an upload holds a
    /// whole save.
    bool recordsRequests = true;
    /// All that was sent, in order, answered or not.
    std::vector<HttpRequest> Requests(std::string_view part = "") const;
    void ClearRequests() { requests_.clear(); }
    /// As when the process ends.
    void DropTransfers();

    bool IsNetworkReachable() const override { return online; }
    void Poll(float realSeconds) override;
    bool HasRequestsUnderWay() const override { return !flights_.empty() || !errands_.empty(); }
    void FinishUploads() override;
    void Carry(HttpRequest request, Answered answered) override;
    void FinishErrands() override;

private:
    struct Script {
        std::string part;
        /// Status 0 is no connection.
        std::optional<ServerReply> reply;
        std::optional<float> seconds;
    };
    struct Flight {
        std::shared_ptr<HttpTransfer> transfer;
        std::optional<ServerReply> reply;
        float seconds = 0;
        float elapsed = 0;
    };
    struct Errand {
        WebRequest request;
        Answered answered;
    };

    void Start(std::shared_ptr<HttpTransfer> transfer) override;
    void Advance(Flight& flight, float realSeconds);
    void Answer(const Flight& flight);

    StandInServer* server_;
    std::vector<Script> scripts_;
    std::vector<Flight> flights_;
    std::deque<Errand> errands_;
    std::vector<HttpRequest> requests_;
};

}  // namespace dwellmix
