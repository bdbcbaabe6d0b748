// A performance figure and its target. A feature adds a file to this folder that declares its figures:
//
//     const Figure kBoardFrame("board: a frame when full", 1.5, Unit::BareFrames, [] {
//         HeadlessGame game;
//         ...
//         return DrawnGame(game).TypicalFrame();
//     });
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dwellmix::bench {

enum class Unit {
    /// Measured in seconds, and divided by the bare frame of the same run.
    BareFrames,
    Megabytes,
    Allocations,
    /// One measurement over another.
    Times,
};

/// The slowest frame of opening a screen may take this many bare frames: a player at 60 Hz sees a longer one as a
/// hitch.
inline constexpr double kOpeningFrames = 3;

/// A long figure is measured only when asked for, as it takes many minutes.
enum class Length { Short, Long };

struct Figure {
    /// `measure` runs in a process of its own, so it starts cold and has the memory figures to itself.
    Figure(std::string what, double atMost, Unit in, std::function<double()> measurement,
           Length length = Length::Short);

    static std::vector<const Figure*>& All();

    std::string name;
    double target;
    Unit unit;
    std::function<double()> measure;
    Length length;
};

}  // namespace dwellmix::bench
