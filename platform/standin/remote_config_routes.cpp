/*
 * Answers a config fetch from a state file that is read anew each time, so an edit counts without
 * a restart. No file is a normal answer, while a file that does not parse gives a 500.
 */
#include "platform/json.h"
#include "platform/log.h"
#include "platform/standin/routes.h"
#include "platform/standin/stand_in_server.h"

namespace dwellmix {
namespace {

ServerReply Fetch(const FileStore& files) {
    const auto text = ReadFile(files.DataPath("remote_config.json"));
    if (!text) return {.body = R"({"state":"NO_TEMPLATE"})"};
    const auto values = FromJson<std::map<std::string, RawJson>>(*text);
    if (!values) return ServerReply::Error(500, values.Error());

    std::map<std::string, std::string> entries;
    // A JSON string gives its decoded text, and any other value its source text: `"on"` becomes on
    // and `3` stays 3, and `ToJson` then quotes both.
    for (const auto& [key, value] : *values) entries[key] = FromJson<std::string>(value.text).ValueOr(value.text);
    return {.body = fmt::format(R"({{"entries":{},"state":"UPDATE"}})", ToJson(entries))};
}

}  // namespace

void AddRemoteConfigRoutes(StandInServer& server) {
    server.On(HttpMethod::Post, "/v1/projects/*/namespaces/firebase:fetch",
              [&server](const ServerRequest&) { return Fetch(server.Files()); });
}

}  // namespace dwellmix
