#include "platform/standin/loopback_listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/standin/stand_in_server.h"

namespace dwellmix {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr std::size_t kWorkers = 2;
// 16 MiB; the library refuses a longer body before it gets to a handler.
constexpr std::size_t kMaxRequestBytes = 16 << 20;

// Runs on the library's workers, so `Handle` can be entered by two threads at once.
httplib::Server::Handler Forward(StandInServer& server, HttpMethod method) {
    return [&server, method](const httplib::Request& request, httplib::Response& response) {
        const ServerReply reply = server.Handle(method, request.target, request.body);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
}

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct LoopbackListener::State {
    httplib::Server http;
    std::atomic<bool> ended = false;
    std::thread thread;
};

LoopbackListener::LoopbackListener(StandInServer& server, int port) : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http.set_socket_options(ReuseAddressOnly);
    http.set_payload_max_length(kMaxRequestBytes);
    // An idle connection would hold a worker, and the end of the program, for seconds.
    http.set_keep_alive_max_count(1);
    http.Get(".*", Forward(server, HttpMethod::Get));
    http.Post(".*", Forward(server, HttpMethod::Post));
    http.Put(".*", Forward(server, HttpMethod::Put));

    // Either way a failure comes out as a negative number: a free port is reported by the library,
    // a named one stands for itself or becomes -1.
    const int bound = port == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("the stand-in server cannot listen on {}:{}", kHost, port));
    address_ = fmt::format("http://{}:{}", kHost, bound);
    // Set before the thread starts, since the routes build links from it.
    server.address = address_;

    state_->thread = std::thread([&state = *state_] {
        state.http.listen_after_bind();
        // Without this flag the wait below would spin for ever if listening failed at once.
        state.ended = true;
    });
    // A server that is not yet running ignores `stop`.
    while (!http.is_running() && !state_->ended) std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() {
    state_->http.stop();
    // The thread uses `state_`, and a thread destroyed unjoined would end the program.
    state_->thread.join();
}

}  // namespace dwellmix
