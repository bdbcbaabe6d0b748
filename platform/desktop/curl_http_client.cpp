#include "platform/desktop/curl_http_client.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>

#include "platform/desktop/background_draft.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr long kBlockBytes = 256 << 10;
constexpr std::size_t kMaxBodyBytes = 32 << 20;
constexpr std::size_t kMaxDownloadBytes = 512 << 20;
/// What one poll takes of a transfer: a frame spends about a millisecond on each megabyte.
constexpr std::size_t kMostBytesPerPoll = 2 << 20;
/// A download waits while this much of it is still to be written, and goes on once half of that is.
constexpr std::size_t kMostUnwrittenBytes = 16 << 20;
constexpr std::chrono::seconds kUploadGrace{2};
constexpr int kUploadPollMilliseconds = 20;

}  // namespace

/// One transfer, from its place in the multi handle to the file that it fills.
class CurlHttpClient::Exchange {
public:
    Exchange(const CurlLibrary& curl, CURLM* multi, std::shared_ptr<HttpTransfer> transfer)
        : curl_(curl), multi_(multi), easy_(curl.easy_init()), transfer_(std::move(transfer)) {
        const HttpRequest& request = transfer_->request;
        if (!request.downloadTo.empty()) file_.emplace(request.downloadTo);
        SetRequest(request);
        SetLimits(request);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        curl_.multi_add_handle(multi_, easy_);
    }

    ~Exchange() {
        curl_.multi_remove_handle(multi_, easy_);
        curl_.easy_cleanup(easy_);
        curl_.slist_free_all(headers_);
    }

    const HttpTransfer& Transfer() const { return *transfer_; }

    void Finish(CURLcode code) {
        curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
        if (file_ && code == CURLE_OK && IsSuccessStatus(int(status_))) {
            commit_ = file_->Commit();
        } else {
            transfer_->Finish(int(status_), code == CURLE_OK ? "" : curl_.easy_strerror(code));
        }
    }

    /// Before each poll: goes on with a transfer that waited for it, or for its file to catch up.
    void Resume() {
        takenThisPoll_ = 0;
        if (paused_ && !(file_ && file_->Backlog() > kMostUnwrittenBytes / 2)) {
            paused_ = false;
            curl_.easy_pause(easy_, CURLPAUSE_CONT);
        }
    }

    /// Ends a download once its file is in place.
    void CheckCommit() {
        if (commit_.valid() && commit_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            transfer_->Finish(int(status_), commit_.get());
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_.easy_setopt(easy_, option, value);
    }

    void SetRequest(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        if (request.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_NOPROXY, "127.0.0.1");
        for (const auto& [name, value] : request.headers) {
            headers_ = curl_.slist_append(headers_, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        if (request.method == HttpMethod::Get) return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
        Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
        if (request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    void SetLimits(const HttpRequest& request) {
        // Addresses also come from servers, which must not be able to name a local file.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
        Set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        Set(CURLOPT_BUFFERSIZE, kBlockBytes);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or a time-out would hold the frame until a stuck name look-up returns.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        // libcurl hands the same block again when the transfer goes on.
        if (self.takenThisPoll_ >= kMostBytesPerPoll || (self.file_ && self.file_->Backlog() > kMostUnwrittenBytes)) {
            self.paused_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        self.takenThisPoll_ += count;
        return self.Take({data, count}) ? count : 0;
    }

    bool Take(std::string_view block) {
        received_ += block.size();
        if (received_ > (file_ ? kMaxDownloadBytes : kMaxBodyBytes)) return false;
        curl_off_t expected = 0;
        curl_.easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // A progress of 1 promises that the request is done.
        constexpr float kNearlyDone = 0.99F;
        if (expected > 0) transfer_->progress = std::min(kNearlyDone, float(received_) / float(expected));
        if (file_) return file_->Append(block);
        transfer_->response.body += block;
        return true;
    }

    const CurlLibrary& curl_;
    CURLM* multi_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
    std::shared_ptr<HttpTransfer> transfer_;
    std::optional<BackgroundDraft> file_;
    bool paused_ = false;
    std::size_t takenThisPoll_ = 0;
    std::size_t received_ = 0;
    long status_ = 0;
    /// Gives the error of putting the file in its place, if any.
    std::future<std::string> commit_;
};

CurlHttpClient::CurlHttpClient(bool servedLocally, std::string library)
    : servedLocally_(servedLocally), library_(std::move(library)) {}

CurlHttpClient::~CurlHttpClient() {
    exchanges_.clear();
    // A library still opening is waited for, so that what it set up is let go of as well.
    if (opening_.valid()) {
        if (const auto curl = opening_.get()) curl->global_cleanup();
    }
    if (!curl_) return;
    curl_->multi_cleanup(multi_);
    curl_->global_cleanup();
}

void CurlHttpClient::Start(std::shared_ptr<HttpTransfer> transfer) {
    waiting_.push_back(std::move(transfer));
}

bool CurlHttpClient::OpenLibrary() {
    if (curl_ || !unopened_.empty()) return bool(curl_);
    if (!opening_.valid()) {
        opening_ = std::async(std::launch::async, [name = library_]() -> Result<CurlLibrary> {
            auto curl = OpenCurlLibrary(name);
            if (curl) curl->global_init(CURL_GLOBAL_DEFAULT);
            return curl;
        });
    }
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    auto curl = opening_.get();
    if (!curl) {
        unopened_ = "The network library did not open: " + curl.Error();
        LogWarning("{}", unopened_);
        return false;
    }
    curl_ = *curl;
    multi_ = curl_->multi_init();
    return true;
}

bool CurlHttpClient::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (servedLocally_ || getifaddrs(&interfaces) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        reachable = reachable || ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK));
    }
    freeifaddrs(interfaces);
    return reachable;
}

void CurlHttpClient::Poll(float /*realSeconds*/) {
    std::erase_if(waiting_, [](const auto& transfer) { return transfer->cancelled; });
    if (!waiting_.empty() && OpenLibrary()) {
        for (auto& transfer : waiting_) exchanges_.push_back(std::make_unique<Exchange>(*curl_, multi_, transfer));
        waiting_.clear();
    } else if (!unopened_.empty()) {
        for (const auto& transfer : waiting_) transfer->Finish(0, unopened_);
        waiting_.clear();
    }
    std::erase_if(exchanges_, [](const auto& exchange) { return exchange->Transfer().cancelled; });
    if (exchanges_.empty()) return;
    for (const auto& exchange : exchanges_) exchange->Resume();
    int count = 0;
    curl_->multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_->multi_info_read(multi_, &count)) {
        Exchange* exchange = nullptr;
        curl_->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        if (message->msg == CURLMSG_DONE) exchange->Finish(message->data.result);
    }
    for (const auto& exchange : exchanges_) exchange->CheckCommit();
    std::erase_if(exchanges_, [](const auto& exchange) { return exchange->Transfer().done; });
}

void CurlHttpClient::FinishUploads() {
    const auto deadline = std::chrono::steady_clock::now() + kUploadGrace;
    Poll(0);
    // Uploads that still wait for the library go too, within the same grace.
    if (opening_.valid()) {
        opening_.wait_until(deadline);
        Poll(0);
    }
    const auto isUpload = [](const auto& exchange) { return exchange->Transfer().request.method != HttpMethod::Get; };
    while (std::ranges::any_of(exchanges_, isUpload) && std::chrono::steady_clock::now() < deadline) {
        curl_->multi_poll(multi_, nullptr, 0, kUploadPollMilliseconds, nullptr);
        Poll(0);
    }
}

}  // namespace dwellmix
