// The whole game, for a player who has done the event tutorials and goes straight into an event.
#pragma once

#include "events/board/event_info_detail_controller.h"
#include "events/board/gameplay_event_controller.h"
#include "events/data/event_data_manager.h"
#include "tests/support/board_game.h"

namespace dwellmix {

class EventGame : public BoardGame {
public:
    static constexpr int kSeason = GameSeasonEventDataController::kSeasonEvent;

    explicit EventGame(std::uint64_t seed = 1);

    /// Makes `save` a player who has furnished the first house, which opens the events, and sets the clock in the
    /// days of the season. The event tutorials stay done.
    void FurnishInSeason();
    /// Gives `save` a record of that event, begun just now, with an empty board.
    GameDataEvent& Prepare(int eventID);
    /// Starts on `save` and enters the event, which begins unless it was prepared.
    void Open(int eventID);
    /// The same from the home screen of a running game.
    void Enter(int eventID);
    /// Closes the game, lets time pass, and enters the same event again.
    void Reopen(double secondsAway);
    /// From now on it is `above` that the event scene asks for shops and videos.
    void UseStandIns();

    static GameplayEventController& Board() { return GameplayEventController::Instance(); }
    static GameDataEvent& Event() { return *EventData().GameDataEvent; }
};

}  // namespace dwellmix
