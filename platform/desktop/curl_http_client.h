// HTTP and HTTPS through libcurl's multi interface, on the main thread and without blocking it.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/curl_library.h"
#include "platform/http.h"

namespace dwellmix {

class CurlHttpClient final : public IHttpClient {
public:
    /// `servedLocally`: the servers are on this machine, so it has all the network that it needs. `library` is opened
    /// on a thread of its own from the first poll that has a request to start, and requests wait for it without
    /// holding up a frame; while it does not open, every request fails.
    explicit CurlHttpClient(bool servedLocally, std::string library = kCurlLibraryName);
    ~CurlHttpClient() override;

    bool IsNetworkReachable() const override;
    void Poll(float realSeconds) override;
    bool HasRequestsUnderWay() const override { return !exchanges_.empty(); }
    void FinishUploads() override;

private:
    class Exchange;

    void Start(std::shared_ptr<HttpTransfer> transfer) override;
    /// Whether libcurl is open. False while it is still opening, and after it failed to.
    bool OpenLibrary();

    bool servedLocally_;
    std::string library_;
    std::optional<CurlLibrary> curl_;
    /// The library being opened, and set up, on another thread: loading it and its own libraries takes 10 ms.
    std::future<Result<CurlLibrary>> opening_;
    /// Why the library did not open.
    std::string unopened_;
    CURLM* multi_ = nullptr;
    /// Sent, and not yet handed to libcurl.
    std::vector<std::shared_ptr<HttpTransfer>> waiting_;
    std::vector<std::unique_ptr<Exchange>> exchanges_;
};

}  // namespace dwellmix
