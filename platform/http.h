// Web requests. They run in the background and change only between frames, so the main thread simply looks at them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dwellmix {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, in real seconds. With 0, only a connection that has stalled is given up.
    float timeoutSeconds = 0;
    /// The body streams to this path, not to the response. The file is replaced only by a whole, successful download.
    std::string downloadTo;

    static HttpRequest Get(std::string url, float timeoutSeconds = 0);
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PutJson(std::string url, std::string json);
    static HttpRequest Download(std::string url, std::string path);
};

inline bool IsSuccessStatus(int status) {
    return status >= 200 && status <= 299;
}

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Says what failed: the network, the file, or a status outside 200 to 299. It never quotes the address.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// What a request's handle and the client that carries it out share.
struct HttpTransfer {
    HttpRequest request;
    HttpResponse response;
    float progress = 0;
    bool done = false;
    bool cancelled = false;

    /// Ends the transfer. Without an error of its own, a bad status becomes one.
    void Finish(int status, std::string error = {});
};

/// A request under way. Dropping the handle cancels it.
class [[nodiscard]] WebRequest {
public:
    explicit WebRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
    WebRequest(WebRequest&&) = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    bool IsDone() const { return transfer_->done; }
    /// The share of the body that has arrived; 1 once done.
    float Progress() const { return transfer_->progress; }
    /// Meaningful once done.
    const HttpResponse& Response() const { return transfer_->response; }
    const HttpRequest& Request() const { return transfer_->request; }
    /// Gives up the handle and lets the request run to its end.
    void Detach() && { transfer_.reset(); }

private:
    std::shared_ptr<HttpTransfer> transfer_;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// The request is never done before the next frame.
    WebRequest Send(HttpRequest request);
    /// Whether the device has a network at all. It says nothing of any server.
    virtual bool IsNetworkReachable() const = 0;

    /// Moves the transfers on. The game calls it once a frame.
    virtual void Poll(float realSeconds) = 0;
    /// Some request is under way, so the frames must go on for its answer to be seen.
    virtual bool HasRequestsUnderWay() const = 0;
    /// Gives uploads a moment to arrive before the program ends.
    virtual void FinishUploads() = 0;

protected:
    virtual void Start(std::shared_ptr<HttpTransfer> transfer) = 0;
};

namespace platform {
IHttpClient& Http();
}

}  // namespace dwellmix
