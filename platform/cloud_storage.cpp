#include "platform/cloud_storage.h"

#include <fmt/core.h>

#include <atomic>

#include "platform/courier.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace dwellmix {
namespace {

constexpr std::string_view kScheme = "gs://";
constexpr float kTimeoutSeconds = 20;

struct StoredFile {
    /// Separated by commas; any of them serves.
    std::string downloadTokens;

    void Fields(JsonFields& field) { field("downloadTokens", downloadTokens); }
};

std::string FileUrl(std::string_view storageAddress) {
    if (storageAddress.starts_with(kScheme)) storageAddress.remove_prefix(kScheme.size());
    const std::string_view bucket = storageAddress.substr(0, storageAddress.find('/'));
    std::string path;
    for (const char c : storageAddress.substr(bucket.size())) {
        // Joining a base and a link may double a '/', which the service would take as part of the name.
        if (c != '/' || (!path.empty() && path.back() != '/')) path += c;
    }
    const std::string server = platform::Settings().Server("storageUrl");
    return fmt::format("{}/v0/b/{}/o/{}", server, EscapeUrl(bucket), EscapeUrl(path));
}

}  // namespace

struct StorageLookup::Answer {
    HttpResponse response;
    /// Hands `response` over to the main thread.
    std::atomic<bool> arrived = false;
};

StorageLookup::StorageLookup(std::string_view storageAddress)
    : fileUrl_(FileUrl(storageAddress)), answer_(std::make_shared<Answer>()) {
    const auto store = [answer = answer_](const HttpResponse& response) {
        answer->response = response;
        answer->arrived = true;
    };
    platform::StorageCourier().Carry(HttpRequest::Get(fileUrl_, kTimeoutSeconds), store);
}

bool StorageLookup::IsDone() const {
    return answer_->arrived;
}

Result<std::string> StorageLookup::DownloadUrl() const {
    const HttpResponse& response = answer_->response;
    if (!response.Ok()) return Failure{response.error};
    const auto file = FromJson<StoredFile>(response.body);
    if (!file) return Failure{file.Error()};
    const std::string token = file->downloadTokens.substr(0, file->downloadTokens.find(','));
    if (token.empty()) return Failure{"the stored file has no download token"};
    return fmt::format("{}?alt=media&token={}", fileUrl_, EscapeUrl(token));
}

}  // namespace dwellmix
