#include "platform/cloud_storage.h"

#include <fmt/core.h>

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

}  // namespace

WebRequest RequestDownloadUrl(std::string_view storageAddress) {
    if (storageAddress.starts_with(kScheme)) storageAddress.remove_prefix(kScheme.size());
    const std::string_view bucket = storageAddress.substr(0, storageAddress.find('/'));
    std::string path;
    for (const char c : storageAddress.substr(bucket.size())) {
        // Joining a base and a link may double a '/', which the service would take as part of the name.
        if (c != '/' || (!path.empty() && path.back() != '/')) path += c;
    }
    const std::string server = platform::Settings().Server("storageUrl");
    return platform::Http().Send(
        HttpRequest::Get(fmt::format("{}/v0/b/{}/o/{}", server, EscapeUrl(bucket), EscapeUrl(path)), kTimeoutSeconds));
}

Result<std::string> DownloadUrlFrom(const WebRequest& request) {
    if (!request.Response().Ok()) return Failure{request.Response().error};
    const auto file = FromJson<StoredFile>(request.Response().body);
    if (!file) return Failure{file.Error()};
    const std::string token = file->downloadTokens.substr(0, file->downloadTokens.find(','));
    if (token.empty()) return Failure{"the stored file has no download token"};
    return fmt::format("{}?alt=media&token={}", request.Request().url, EscapeUrl(token));
}

}  // namespace dwellmix
