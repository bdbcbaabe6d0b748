// HTTP and HTTPS through libcurl's multi interface, on the main thread and without blocking it.
#pragma once

#include <memory>
#include <vector>

#include "platform/http.h"

namespace dwellmix {

class CurlHttpClient final : public IHttpClient {
public:
    /// `servedLocally`: the servers are on this machine, so it has all the network that it needs.
    explicit CurlHttpClient(bool servedLocally);
    ~CurlHttpClient() override;

    bool IsNetworkReachable() const override;
    void Poll(float realSeconds) override;
    bool HasRequestsUnderWay() const override { return !exchanges_.empty(); }
    void FinishUploads() override;

private:
    class Exchange;

    void Start(std::shared_ptr<HttpTransfer> transfer) override;

    bool servedLocally_;
    void* multi_;
    std::vector<std::unique_ptr<Exchange>> exchanges_;
};

}  // namespace dwellmix
