/*
 * Serves packaged files under two kinds of address. The storage address first answers with a JSON
 * description that carries a download token, and gives the bytes only when asked again with
 * `alt=media` and that token. The CDN address gives the bytes at once. Both end in the same read
 * by plain file name.
 */
#include "platform/json.h"
#include "platform/standin/routes.h"
#include "platform/standin/stand_in_server.h"

namespace dwellmix {
namespace {

/// The bundles are public; the token only keeps the client to the real service's two steps.
constexpr char kDownloadToken[] = "stand-in";

ServerReply Download(const FileStore& files, const std::string& name) {
    if (!IsPlainFileName(name)) return ServerReply::NotFound();
    auto bytes = files.ReadPackaged(name);
    if (!bytes) return ServerReply::NotFound();
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

ServerReply StoredFile(const FileStore& files, const ServerRequest& request) {
    const std::string& path = request.captures[1];
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name; "a/b/c.bin" gives "c.bin".
    const std::string name = path.substr(path.rfind('/') + 1);
    if (!IsPlainFileName(name) || !FileExists(files.PackagedPath(name))) return ServerReply::NotFound();
    if (request.Query("alt") != "media") {
        const std::map<std::string, std::string> description{
            {"bucket", request.captures[0]}, {"name", path}, {"downloadTokens", kDownloadToken}};
        return {.body = ToJson(description)};
    }
    if (request.Query("token") != kDownloadToken) return ServerReply::Error(403, "Permission denied.");
    return Download(files, name);
}

}  // namespace

void AddBundleRoutes(StandInServer& server) {
    // The handlers keep this reference, so the store must live as long as the routes.
    const FileStore& files = server.Files();
    server.On(HttpMethod::Get, "/v0/b/*/o/*",
              [&files](const ServerRequest& request) { return StoredFile(files, request); });
    server.On(HttpMethod::Get, "/r07/Android/*",
              [&files](const ServerRequest& request) { return Download(files, request.captures[0]); });
}

}  // namespace dwellmix
