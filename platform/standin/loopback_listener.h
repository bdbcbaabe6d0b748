// Puts a stand-in server on a port of this machine, where no other machine can reach it.
#pragma once

#include <memory>
#include <string>

namespace dwellmix {

class StandInServer;

class LoopbackListener {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    explicit LoopbackListener(StandInServer& server, int port = 0);
    ~LoopbackListener();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Address() const { return address_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string address_;
};

}  // namespace dwellmix
