/*
 * Steps a headless game by hand, presents what it draws in a window and times that. Frame is the
 * step the timed calls share, except TypicalWork, which leaves the window out. The game is held by
 * reference, so it must outlive this object, and timing a frame also moves the game on.
 */
#include "bench/drawn_game.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace dwellmix::bench {
namespace {

constexpr int kSettlingFrames = 12;

}  // namespace

DrawnGame::DrawnGame(HeadlessGame& game) : game_(game), window_({"Benchmark", int(kDesignSize.x), int(kDesignSize.y)}) {
    // Draws without stepping, so the game stands where the caller left it when timing starts.
    for (int i = 0; i < kSettlingFrames; ++i) window_.Present(game_.GetStage().Draw());
}

void DrawnGame::Frame() {
    game_.Step();
    window_.Present(game_.GetStage().Draw());
}

double DrawnGame::TypicalFrame() {
    // Painted whole, since a frame in which only a part moves costs about that part.
    return TypicalSecondsOf([this] {
        window_.RepaintAll();
        Frame();
    });
}

double DrawnGame::TypicalWork() {
    return TypicalSecondsOf([this] {
        game_.Step();
        game_.GetStage().Draw();
    });
}

double DrawnGame::SlowestFrameAfter(const std::function<void()>& action, int frames) {
    double slowest = SecondsOf([&] {
        action();
        Frame();
    });
    // Counts from 1 because the frame with the action is already timed: 60 frames means 59 more
    // here.
    for (int i = 1; i < frames; ++i) slowest = std::max(slowest, SecondsOf([this] { Frame(); }));
    return slowest;
}

double DrawnGame::SlowestFrameUntil(const std::function<void()>& action, const std::function<bool()>& shown,
                                    double maxSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(HeadlessGame::kFrameSeconds));
    const Clock::time_point giveUp =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    double slowest = SecondsOf([&] {
        action();
        Frame();
    });
    // As the window's loop, which makes up for no late frame.
    for (Clock::time_point next = Clock::now() + frameTime; !shown() || window_.HasPaintingLeft();
         next = std::max(next + frameTime, Clock::now())) {
        if (Clock::now() > giveUp) throw std::runtime_error("What was asked for was not shown in time");
        // Sleeps outside SecondsOf, so waiting adds nothing to the figure. After a 40 ms frame the
        // next is due at once, with no burst to catch up.
        std::this_thread::sleep_until(next);
        slowest = std::max(slowest, SecondsOf([this] { Frame(); }));
    }
    return slowest;
}

}  // namespace dwellmix::bench
