#include "platform/desktop/xdg_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "platform/log.h"

namespace dwellmix {

UrlAnswer XdgUrlOpener::Open(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        LogWarning("Cannot start {}: {}", program, std::generic_category().message(error));
        return AnsweredUrl(false);
    }
    // The child may last as long as the browser does, and says that it found no program by failing.
    std::promise<bool> promise;
    UrlAnswer answer = promise.get_future().share();
    std::thread([child, promise = std::move(promise)]() mutable {
        int status = 0;
        const bool isEnded = waitpid(child, &status, 0) == child;
        promise.set_value(isEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return answer;
}

}  // namespace dwellmix
