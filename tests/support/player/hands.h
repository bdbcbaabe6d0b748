// The pointer of a player who takes a person's time over each move, obeys the tutorials and closes every offer.
#pragma once

#include <string>
#include <vector>

#include "tests/support/player/board_moves.h"
#include "tests/support/screen_follower.h"

namespace dwellmix {

/// By name or path, the one to prefer first.
using Buttons = std::vector<std::string>;

class Hands {
public:
    explicit Hands(HeadlessGame& game) : game_(game), follower_(game) {}

    /// Until the goal holds and no tutorial asks for anything: taps the first of `buttons` within reach, or else
    /// whatever closes what is in the way. Throws when that leads nowhere.
    void Reach(const std::function<bool()>& goal, const Buttons& buttons = {});
    /// A move with an item that is not selected may get no further than selecting it.
    void Make(const Move& move);
    /// Turns the wheel over a list until the target can be tapped.
    void ScrollTo(const Target& list, const Target& target);
    void Pause(double seconds);

    /// Whether a board is on screen with nothing over it.
    static bool IsBoardInReach();

private:
    bool TapAny(const Buttons& buttons);
    void TapItem(const ItemRecord& item);
    void DragItem(const ItemRecord& item, const ItemRecord& onto);
    void PressInInfoBar(const ItemRecord& item, const Buttons& buttons);

    HeadlessGame& game_;
    ScreenFollower follower_;
};

}  // namespace dwellmix
