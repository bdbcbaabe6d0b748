/*
 * Finds the handler for a request, and answers 404 when no route fits. `Handle` cuts the target at
 * its '?', compares the path with the routes step by step, and passes on the captures, the parsed
 * query and the body. The mutex is held for the handler's whole run, so a handler must not call
 * `On` or `Handle` on the same server.
 */
#include "platform/standin/stand_in_server.h"

#include <optional>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/standin/routes.h"
#include "platform/url.h"

namespace dwellmix {
namespace {

/// Takes the text up to the first `separator`, and that too, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text was taken and nothing follows it, so the minimum keeps
    // the cut within the text.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

// A path that ends early gives empty steps, which fit neither a word nor a '*'. One slash at the
// end makes no difference: "/a/" fits "/a".
std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view path) {
    std::vector<std::string> captures;
    while (!pattern.empty() || !path.empty()) {
        const std::string_view wanted = TakeUntil(pattern, '/');
        const std::string_view step = TakeUntil(path, '/');
        if (wanted.starts_with('*') && step.size() >= wanted.size() && step.ends_with(wanted.substr(1))) {
            // Unescaped only after the split, so "%2F" becomes a slash inside the capture. With
            // "*.json", "ab.json" leaves 7 - 5 = 2 characters, "ab".
            captures.push_back(UnescapeUrl(step.substr(0, step.size() - (wanted.size() - 1))));
        } else if (step != wanted) {
            return std::nullopt;
        }
    }
    return captures;
}

}  // namespace

std::string ServerRequest::Query(std::string_view name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

ServerReply ServerReply::Error(int status, std::string_view message, std::string_view statusName) {
    const char* reason = status == 403   ? "forbidden"
                         : status == 404 ? "notFound"
                         : status >= 500 ? "backendError"
                                         : "invalid";
    // Brings its own comma, so that the body stays valid JSON with or without it.
    const std::string named = statusName.empty() ? "" : fmt::format(R"(,"status":{})", ToJson(statusName));
    return {
        status,
        fmt::format(
            R"({{"error":{{"code":{},"message":{},"errors":[{{"message":{},"reason":"{}","domain":"global"}}]{}}}}})",
            status, ToJson(message), ToJson(message), reason, named)};
}

// Splits before unescaping, so "%26" stays inside a value. Of two equal names the later wins, and
// "a" without '=' gets an empty value.
std::map<std::string, std::string, std::less<>> ParseQuery(std::string_view query) {
    std::map<std::string, std::string, std::less<>> parameters;
    while (!query.empty()) {
        std::string_view parameter = TakeUntil(query, '&');
        const std::string name = UnescapeUrl(TakeUntil(parameter, '='));
        parameters[name] = UnescapeUrl(parameter);
    }
    return parameters;
}

StandInServer::StandInServer(std::string stateFolder, std::string servedFolder)
    : files_(std::move(stateFolder), {std::move(servedFolder)}) {
    AddAllRoutes(*this);
}

void StandInServer::On(HttpMethod method, std::string pattern, Handler handler) {
    const std::lock_guard lock(mutex_);
    routes_.push_back({method, std::move(pattern), std::move(handler)});
}

ServerReply StandInServer::Handle(HttpMethod method, std::string_view target, std::string_view body) {
    const std::string_view path = TakeUntil(target, '?');
    const std::lock_guard lock(mutex_);
    // Routes are tried in the order they were added: of two patterns that fit, the earlier
    // answers.
    for (const Route& route : routes_) {
        if (route.method != method) continue;
        if (auto captures = Match(route.pattern, path)) {
            return route.handler({std::move(*captures), ParseQuery(target), body});
        }
    }
    return ServerReply::NotFound();
}

}  // namespace dwellmix
