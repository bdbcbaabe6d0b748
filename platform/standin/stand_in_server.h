// Stands in for every server that the game talks to. It knows no sockets: `LoopbackListener` puts it on a port, and
// the headless network calls it directly.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/http.h"

namespace dwellmix {

struct ServerRequest {
    /// What stood in the place of each '*' of the route, unescaped.
    std::vector<std::string> captures;
    std::map<std::string, std::string, std::less<>> query;
    /// Of the request being handled: an upload holds a whole save, which the server reads where it was sent.
    std::string_view body;

    /// Empty when the address has no such parameter.
    std::string Query(std::string_view name) const;
};

struct ServerReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    /// In the cloud services' form: {"error": {"code", "message", "errors": [{"message", "reason", "domain"}]}}, and
    /// "status" when it is named.
    static ServerReply Error(int status, std::string_view message, std::string_view statusName = {});
    static ServerReply NotFound() { return Error(404, "Not Found."); }
};

/// Splits "a=1&b=2", the form of a query and of a posted form.
std::map<std::string, std::string, std::less<>> ParseQuery(std::string_view query);

class StandInServer {
public:
    /// Handlers run one at a time, but not on the main thread: they must not use the `platform::` accessors.
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    /// Has every route of "platform/standin/routes.h".
    StandInServer(std::string stateFolder, std::string servedFolder);

    /// How answers that name an address begin it. Whoever puts the server on a port sets it.
    std::string address = "http://localhost";
    bool offersCampaign = true;
    /// By which its tokens expire. A server beside a game whose time is not the wall clock's keeps the game's.
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };

    /// A '*' in the pattern stands for one step of the path, or for the start of one, as in "/*.json".
    void On(HttpMethod method, std::string pattern, Handler handler);
    /// `target` is the path with its query, as sent.
    ServerReply Handle(HttpMethod method, std::string_view target, std::string_view body);

    /// `DataPath` names the server's state, and `PackagedPath` the files that it serves.
    const FileStore& Files() const { return files_; }

private:
    struct Route {
        HttpMethod method;
        std::string pattern;
        Handler handler;
    };

    FileStore files_;
    std::vector<Route> routes_;
    std::mutex mutex_;
};

}  // namespace dwellmix
