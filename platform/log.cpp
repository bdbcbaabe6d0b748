/*
 * Writes each line to standard error unless echoing is off, then hands it without its prefix to
 * the listeners of the logging thread, which are registered by the address of their callback.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace dwellmix {
namespace {

std::atomic<bool> echoing = true;
thread_local std::vector<const LogListener::Callback*> listeners;
thread_local bool notifying = false;

std::string_view PrefixOf(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    if (echoing) std::fputs(fmt::format("{}{}\n", PrefixOf(level), message).c_str(), stderr);
    // A line logged by a callback is echoed but goes no further, which prevents endless recursion.
    if (notifying) return;
    notifying = true;
    // Indexed, as a callback may create a listener and so reallocate the vector.
    for (std::size_t i = 0; i < listeners.size(); ++i) (*listeners[i])(level, message);
    notifying = false;
}

void EchoLog(bool echo) {
    echoing = echo;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    listeners.push_back(&callback_);
}

LogListener::~LogListener() {
    std::erase(listeners, &callback_);
}

}  // namespace dwellmix
