// A player who taps and drags anywhere, in every scene, while the game is paused and resumed, the clock jumps both
// ways and the network comes and goes. The same seed plays the same game, so a run can be long and still be replayed.
#pragma once

#include <chrono>
#include <string>

#include "tests/support/event_game.h"

namespace dwellmix {

/// Where a long run stands.
struct SoakProgress {
    std::uint64_t inputs = 0;
    /// Since the previous reading.
    double seconds = 0;
    /// Of the process's time on a core, since the previous reading: what the seconds are while others share the cores.
    double cpuSeconds = 0;
    double residentMegabytes = 0;
    /// Of the resident memory, what no file backs: the heap, mostly. The rest is the pages of libraries and fonts that
    /// have been read.
    double anonymousMegabytes = 0;
    /// Of the anonymous memory, what the heap has handed out and not had back.
    double heapMegabytes = 0;
    /// All the objects of the stage, shown or not.
    std::size_t sceneObjects = 0;
    std::uintmax_t saveBytes = 0;
};

class RandomPlayer {
public:
    RandomPlayer(EventGame& game, std::uint64_t seed);

    /// At home, with both events prepared and plenty to spend, over a board with producers to tap.
    void Start();
    /// One input, and a little time after it.
    void Play();
    /// Drops what the facilities recorded of the game, which a long run would otherwise carry to its end.
    void Forget();
    /// Some button takes taps, at once or within `seconds`, once what is under way has ended.
    bool HasAWayOut(double seconds = 60);
    /// After `inputs` inputs.
    SoakProgress Progress(std::uint64_t inputs);

private:
    Vec2 AnyPoint();

    EventGame& game_;
    Dice chance_;
    std::chrono::steady_clock::time_point lastReading_ = std::chrono::steady_clock::now();
    double lastCpuSeconds_ = 0;
};

/// One line of a table: inputs, seconds, of them on a core, resident MB, of them anonymous and of those in use on the
/// heap, scene objects, save bytes.
std::string ToString(const SoakProgress& progress);

}  // namespace dwellmix
