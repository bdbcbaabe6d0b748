// The stand-in server as a program of its own, so that several games can share one cloud.

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <exception>

#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/system_info.h"
#include "platform/log.h"
#include "platform/standin/loopback_listener.h"
#include "platform/standin/stand_in_server.h"

int main(int argc, char** argv) try {
    using namespace dwellmix;

    const char* portText = argc == 3 ? argv[2] : "0";
    const char* portEnd = portText + std::strlen(portText);
    std::uint16_t port = 0;
    const auto parsed = std::from_chars(portText, portEnd, port);
    if (argc < 2 || argc > 3 || argv[1][0] == '-' || parsed.ec != std::errc{} || parsed.ptr != portEnd) {
        LogInfo("usage: dwellmix-standin STATE_FOLDER [PORT]");
        return 2;
    }

    // Blocked before the server's threads start, so that only `sigwait` takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const DataFolderLock lock(argv[1], "stand-in server");
    StandInServer server(argv[1], ProgramFolder() + "/served");
    const LoopbackListener listener(server, port);
    LogInfo("Listening on {}", listener.Address());
    int ending = 0;
    sigwait(&endings, &ending);
    return 0;
} catch (const std::exception& error) {
    dwellmix::LogError("{}", error.what());
    return 1;
}
