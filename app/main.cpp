/*
 * Turns the command line into a run of the game or a printed answer, and the outcome into an exit
 * code: 0 for success, 1 for an exception, 2 for bad usage.
 */
#include <cstdio>
#include <exception>

#include "app/desktop_program.h"
#include "platform/log.h"

int main(int argc, char** argv) try {
    constexpr int kBadUsage = 2;
    const auto options = dwellmix::ParseOptions(argc, argv);
    if (!options) {
        dwellmix::LogError("{}", options.Error());
        return kBadUsage;
    }
    if (options->answer.empty()) {
        dwellmix::RunDesktopProgram(*options);
    } else {
        std::fputs(options->answer.c_str(), stdout);
    }
    return 0;
} catch (const std::exception& error) {
    // The locals of main are already destroyed here, so only the exception is left to report.
    dwellmix::LogError("{}", error.what());
    return 1;
}
