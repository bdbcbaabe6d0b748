/*
 * Takes the full game into an event and out again. The constructor marks the tutorials as done,
 * FurnishInSeason and Prepare shape `save`, and Open starts the game at home and hands over to
 * Enter. Reopen repeats the entry after a restart.
 */
#include "tests/support/event_game.h"

#include <fmt/format.h>

#include "foundation/startup/scene_controller.h"

namespace dwellmix {
namespace {

constexpr int kCurtainSeconds = 3;

}  // namespace

EventGame::EventGame(std::uint64_t seed) : BoardGame(seed) {
    // All but the last step of the timed event's, which waits for the level panel: once it is done, the task panel
    // opens over the board at every entry.
    for (int step = 1; step <= 14; ++step) save.Tutorials.push_back(fmt::format("Event_Gameplay_{:04}", step));
    // A step with a suffix, which the loop's four-digit names such as Event_Gameplay_0005 do not
    // cover.
    save.Tutorials.emplace_back("Event_Gameplay_0005_2");
    for (int step = 1; step <= 17; ++step) save.Tutorials.push_back(fmt::format("SSEvent2_Gameplay_{:04}", step));
}

void EventGame::FurnishInSeason() {
    GameData furnished = PreparedSave("1_5_1");
    // The new save replaces the old one whole, so the tutorials are carried over. Other changes to
    // `save`, such as a prepared event, are lost unless made afterwards.
    furnished.Tutorials = save.Tutorials;
    save = furnished;
    clock.Set({2027, 12, 28, 10, 0, 0});
}

GameDataEvent& EventGame::Prepare(int eventID) {
    auto& record = eventID == kSeason ? save.CurrentGameSeasonEvent : save.CurrentGameEvent;
    record = std::make_shared<GameDataEvent>();
    record->EventID = eventID;
    record->EventStatus = EventStatus::Running;
    // Uses the clock as it stands, so set the season's date first.
    record->EventTimeStartStamp = clock.Now().Stamp();
    record->Level = 1;
    return *record;
}

void EventGame::Open(int eventID) {
    StartAtHome(*this, save);
    Enter(eventID);
}

void EventGame::Enter(int eventID) {
    auto& timed = GameEventDataController::Instance();
    if (eventID == kSeason) {
        GameSeasonEventDataController::Instance().OnBtnPlaySeasonEventClick();
    } else if (timed.State() == TimedEventState::Running) {
        // A running event is resumed; starting it anew is left for when none runs.
        timed.OnBtnPlayEventClick();
    } else {
        timed.StartNewEvent(eventID);
    }
    WaitForScene(eventID == kSeason ? SceneName::GamePlaySeasonEvent : SceneName::GamePlayEvent);
    Wait(kCurtainSeconds);
}

void EventGame::Reopen(double secondsAway) {
    // Read before the restart, while the event is still loaded.
    const int eventID = EventData().EventID();
    Restart(secondsAway);
    EnterHome(*this);
    Enter(eventID);
}

void EventGame::UseStandIns() {
    above = Scene().AddChild("Neighbours").Add<BoardNeighbours>();
    Port<IHud>::Bind(*above);
    Port<IAds>::Bind(*above);
}

}  // namespace dwellmix
