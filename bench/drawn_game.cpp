#include "bench/drawn_game.h"

#include <algorithm>

namespace dwellmix::bench {
namespace {

constexpr int kSettlingFrames = 12;

}  // namespace

DrawnGame::DrawnGame(HeadlessGame& game) : game_(game), window_({"Benchmark", int(kDesignSize.x), int(kDesignSize.y)}) {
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
    for (int i = 1; i < frames; ++i) slowest = std::max(slowest, SecondsOf([this] { Frame(); }));
    return slowest;
}

}  // namespace dwellmix::bench
