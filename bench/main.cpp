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

/// A timed figure is taken this many times, each beside a bare frame measured just before it, and the middle ratio
/// reported: a shared machine shifts between speeds from one second to the next, and a ratio of two measurements
/// taken at different speeds says nothing of the game.
constexpr int kTimedTurns = 3;

struct Measured {
    double value = 0;
    /// The figure's own seconds and the bare frame's, for a timed figure.
    double seconds = 0, bareFrame = 0;
};

std::optional<Measured> Measure(const Figure& figure) {
    if (figure.unit != Unit::BareFrames) {
        const auto value = InOwnProcess(figure.measure);
        return value ? std::optional(Measured{*value}) : std::nullopt;
    }
    std::vector<Measured> turns;
    for (int turn = 0; turn < kTimedTurns; ++turn) {
        const auto bareFrame = InOwnProcess(BareFrameSeconds);
        const auto seconds = InOwnProcess(figure.measure);
        if (!bareFrame || !seconds) return std::nullopt;
        turns.push_back({*seconds / *bareFrame, *seconds, *bareFrame});
    }
    std::ranges::sort(turns, {}, &Measured::value);
    return turns[turns.size() / 2];
}

/// Whether the figure meets its target.
bool Report(const Figure& figure) {
    const auto measured = Measure(figure);
    if (!measured) {
        fmt::print("FAIL  {}\n", figure.name);
        return false;
    }
    const bool timed = figure.unit == Unit::BareFrames;
    const bool met = measured->value <= figure.target;
    fmt::print(
        "{:<6}{:<64}{:>9.3f}, at most {:g} {}{}\n", met ? "ok" : "MISS", figure.name, measured->value, figure.target,
        NameOf(figure.unit),
        timed ? fmt::format(" ({:.2f} ms; bare frame {:.2f} ms)", measured->seconds * 1000, measured->bareFrame * 1000)
              : "");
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

    std::ranges::sort(Figure::All(), {}, &Figure::name);
    bool allMet = true;
    for (const Figure* figure : Figure::All()) {
        const bool asked = withLong || figure->length == Length::Short;
        if (asked && figure->name.find(wanted) != std::string::npos) allMet &= Report(*figure);
    }
    return allMet ? 0 : 1;
}
