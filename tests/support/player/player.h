// A player who looks at anything, but acts only by the pointer and never pays, watches a video or skips a wait.
#pragma once

#include "tests/support/player/hands.h"

namespace dwellmix {

/// What the player has been through.
struct Diary {
    /// At a board, with energy in hand, for a producer or an oven.
    double secondsWaited = 0;
    int moves = 0;
    /// Those that left the board as it was.
    int ignoredDrags = 0;
    int itemsSold = 0;
    int gemsSpent = 0;
};

/// Each way of playing goes there from any screen, and stops when the time is up or the energy or the tasks run out.
/// A board that cannot be played on throws.
class Player {
public:
    explicit Player(HeadlessGame& game) : game_(game), hands_(game) {}

    Diary diary;

    /// Begins the event of that number when none is running.
    void PlayTimedEvent(int eventID, double seconds);
    void PlayCampaign(double seconds);
    /// Also claims all that the pass offers, and stops at its top.
    void PlaySeason(double seconds);
    void ClaimTimedEvent();

    /// From any screen to the room.
    void GoHome();

private:
    /// Until the time is up or `act` answers false.
    void Play(double seconds, const std::function<bool()>& act);
    bool ActAtHome();
    bool ActInEvent();
    bool MakeMove(const BoardSight& board);
    void Finish(const GameTask& task, const BoardSight& board);
    void Enter(const char* scene, const Buttons& buttons);
    void ClaimPass();

    HeadlessGame& game_;
    Hands hands_;
    /// Moves in a row that changed nothing on the board.
    int idleMoves_ = 0;
};

}  // namespace dwellmix
