// Times merges on the board in play, at home or in an event.
#pragma once

#include <algorithm>
#include <vector>

#include "bench/drawn_game.h"
#include "tests/support/board_game.h"

namespace dwellmix::bench {

/// The median, in seconds, of the slowest frame of each merge. The pairs stand side by side from the first cell on.
inline double TypicalMergeFrame(BoardGame& game, int pairs) {
    DrawnGame drawn(game);
    std::vector<double> frames;
    for (int pair = 0; pair < pairs; ++pair) {
        const Vec2 target = BoardGame::Where(Point::FromArrayIndex(2 * pair + 1));
        game.PressAt(BoardGame::Where(Point::FromArrayIndex(2 * pair)));
        game.MoveTo(target);
        drawn.Frame();
        frames.push_back(drawn.SlowestFrameAfter([&] { game.GetStage().PointerUp(target); }, 40));
    }
    std::ranges::sort(frames);
    return frames[pairs / 2];
}

}  // namespace dwellmix::bench
