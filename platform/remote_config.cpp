/*
 * Keeps a map of string values that starts from a file, is refreshed over HTTP and is read by key.
 * Fetch only sends the request; the caller holds on to it until it is done and hands it to
 * Activate, which parses the body, replaces the map and writes it out for the next run. Lookups
 * therefore change at activation, not when a reply arrives.
 */
#include "platform/remote_config.h"

#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace dwellmix {
namespace {

constexpr float kFetchTimeoutSeconds = 60;

struct FetchReply {
    std::map<std::string, std::string, std::less<>> entries;
    std::string state;

    void Fields(JsonFields& field) {
        field("entries", entries);
        field("state", state);
    }
};

}  // namespace

std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

RemoteConfigClient::RemoteConfigClient(std::string path) : path_(std::move(path)) {
    const auto text = ReadFile(path_);
    if (!text) return;
    // The file holds the bare map, as Activate writes it, without the state field of a server
    // reply.
    auto stored = FromJson<decltype(active_)>(*text);
    if (!stored) LogWarning("The stored remote configuration is ignored: {}", stored.Error());
    // A file that does not parse counts as an empty map, so lookups give empty strings until a
    // fetch is activated.
    active_ = std::move(stored).ValueOr({});
}

DependencyStatus RemoteConfigClient::CheckDependencies() const {
    const bool hasProject = !platform::Settings().String("firebaseProjectId").empty();
    return hasProject ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

WebRequest RemoteConfigClient::Fetch() const {
    const SettingsTable& settings = platform::Settings();
    const std::map<std::string, std::string> body{{"appId", settings.String("firebaseAppId")},
                                                  {"appInstanceId", platform::Device().uniqueId},
                                                  {"appVersion", platform::Device().appVersion}};
    const std::string path =
        fmt::format("/v1/projects/{}/namespaces/firebase:fetch", EscapeUrl(settings.String("firebaseProjectId")));
    auto request = HttpRequest::PostJson(
        WithQuery(AddressAt(settings.Server("remoteConfigUrl"), path), "key", settings.String("firebaseApiKey")),
        ToJson(body));
    request.timeoutSeconds = kFetchTimeoutSeconds;
    return platform::Http().Send(std::move(request));
}

Outcome RemoteConfigClient::Activate(const WebRequest& fetch) {
    if (!fetch.IsDone()) return Failure{"the fetch has not ended"};
    if (!fetch.Response().Ok()) return Failure{fetch.Response().error};
    auto reply = FromJson<FetchReply>(fetch.Response().body);
    if (!reply) return Failure{reply.Error()};
    // The state is tested first because a reply without changes may leave out its entries, and
    // storing that empty map would wipe the active values.
    if (reply->state == "NO_CHANGE" || reply->entries == active_) return {};
    active_ = std::move(reply->entries);
    // The new values are already active here, so a failed write is logged and still counts as
    // success.
    if (const auto kept = WriteFile(path_, ToJson(active_)); !kept) {
        LogWarning("The remote configuration holds for this run only: {}", kept.Error());
    }
    return {};
}

std::string RemoteConfigClient::GetString(std::string_view key) const {
    const auto found = active_.find(key);
    return found == active_.end() ? "" : found->second;
}

}  // namespace dwellmix
