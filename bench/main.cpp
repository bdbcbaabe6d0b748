// dwellmix-bench [--long] [TEXT]: prints every figure whose name holds TEXT beside its target, and exits 1 when one
// falls short. The long figures, which take many minutes, only with --long. Without a display it runs on a virtual one.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "bench/figure.h"
#include "bench/measure.h"

namespace dwellmix::bench {
namespace {

/// Nothing when the measurement throws or crashes.
std::optional<double> InOwnProcess(const std::function<double()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    std::fflush(stdout);
    double value = 0;
    const pid_t child = fork();
    if (child == 0) {
        try {
            value = measure();
            _exit(write(ends[1], &value, sizeof value) != sizeof value);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            _exit(1);
        }
    }
    close(ends[1]);
    const bool answered = read(ends[0], &value, sizeof value) == sizeof value;
    close(ends[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return answered ? std::optional(value) : std::nullopt;
}

std::string_view NameOf(Unit unit) {
    switch (unit) {
        case Unit::BareFrames: return "bare frames";
        case Unit::Megabytes: return "MB";
        case Unit::Allocations: return "allocations";
        case Unit::Times: return "times";
    }
    return {};
}

/// Whether the figure meets its target.
bool Report(const Figure& figure, double bareFrame) {
    const auto measured = InOwnProcess(figure.measure);
    if (!measured) {
        fmt::print("FAIL  {}\n", figure.name);
        return false;
    }
    const bool timed = figure.unit == Unit::BareFrames;
    const double value = timed ? *measured / bareFrame : *measured;
    const bool met = value <= figure.target;
    fmt::print("{:<6}{:<64}{:>9.3f}, at most {:g} {}{}\n", met ? "ok" : "MISS", figure.name, value, figure.target,
               NameOf(figure.unit), timed ? fmt::format(" ({:.2f} ms)", *measured * 1000) : "");
    return met;
}

}  // namespace

Figure::Figure(std::string what, double atMost, Unit in, std::function<double()> measurement, Length length)
    : name(std::move(what)), target(atMost), unit(in), measure(std::move(measurement)), length(length) {
    All().push_back(this);
}

std::vector<const Figure*>& Figure::All() {
    static std::vector<const Figure*> figures;
    return figures;
}

}  // namespace dwellmix::bench

int main(int argc, char** argv) {
    using namespace dwellmix::bench;
    const bool withLong = argc > 1 && std::string_view(argv[1]) == "--long";
    const std::string_view wanted = argc > 1 + int(withLong) ? argv[1 + int(withLong)] : "";
    if (!std::getenv("DISPLAY")) {
        std::vector<const char*> command{"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24 -noreset"};
        command.insert(command.end(), argv, argv + argc);
        command.push_back(nullptr);
        execvp(command[0], const_cast<char* const*>(command.data()));
        std::perror("xvfb-run");
        return 1;
    }
    setenv("SDL_RENDER_DRIVER", "software", true);

    const auto bareFrame = InOwnProcess(BareFrameSeconds);
    if (!bareFrame) return 1;
    fmt::print("The bare frame takes {:.2f} ms.\n", *bareFrame * 1000);

    std::ranges::sort(Figure::All(), {}, &Figure::name);
    bool allMet = true;
    for (const Figure* figure : Figure::All()) {
        const bool asked = withLong || figure->length == Length::Short;
        if (asked && figure->name.find(wanted) != std::string::npos) allMet &= Report(*figure, *bareFrame);
    }
    return allMet ? 0 : 1;
}
