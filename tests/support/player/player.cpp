/*
 * Plays whole stretches of the game by repeating one small act: level up, finish a ready task, go
 * to the board or make one move. Each public way of playing first brings the right scene up, then
 * hands Play an act that answers false when there is nothing more to do. The acts read the live
 * records to decide, but change the game only through `hands_`. MakeMove keeps the diary and
 * counts moves without effect across calls, which is how a dead end is told from a slow one.
 */
#include "tests/support/player/player.h"

#include <fmt/ranges.h>

#include <stdexcept>

#include "board/board_controller.h"
#include "events/data/event_data_manager.h"
#include "events/pass/battle_pass_data_controller.h"
#include "foundation/records/task_milestones.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "tests/support/player/belongings.h"

namespace dwellmix {
namespace {

/// Selecting, asking and confirming take three.
constexpr int kMostIdleMoves = 6;
/// The pass scrolls to the player's level by itself.
constexpr double kPassSettlingSeconds = 3;

DataController& Data() {
    return DataController::Instance();
}

BoardSight HomeBoard() {
    // Static because BoardSight keeps only a reference to the kitchens; a plain local would be
    // gone once the sight is returned.
    static const std::vector<ItemType8Config> noKitchens;
    const GameData& save = Data().GetGameData();
    return {save, save, Data().ItemDataBases, Data(), noKitchens, save.Level};
}

// Only `game` comes from the home save here; board, items, tasks, kitchens and level are the
// event's own.
BoardSight EventBoard() {
    const BaseEventDataController& event = EventData();
    return {Data().GetGameData(),   *event.GameDataEvent, event.ItemDataBases, event,
            event.ItemType8Configs, event.LevelEvent()};
}

}  // namespace

void Player::PlayCampaign(double seconds) {
    GoHome();
    Play(seconds, [this] { return ActAtHome(); });
}

void Player::PlayTimedEvent(int eventID, double seconds) {
    Enter(SceneName::GamePlayEvent, {"EventConfirm/Yes", fmt::format("Event{}/Go", eventID), "Right/Event"});
    Play(seconds, [this] { return ActInEvent(); });
}

void Player::PlaySeason(double seconds) {
    Enter(SceneName::GamePlaySeasonEvent, {"SeasonIntro/Play", "Right/Season"});
    // The level is tested before each act, so at the top of the pass no further move is made and
    // ClaimPass follows.
    Play(seconds, [this] { return EventData().LevelEvent() < BattlePassDataController::MAX_BPLEVEL && ActInEvent(); });
    ClaimPass();
}

void Player::ClaimTimedEvent() {
    GoHome();
    hands_.Reach([] { return GameEventDataController::Instance().State() == TimedEventState::Cooldown; },
                 {"EventPanel/Claim", "Right/Event"});
}

void Player::GoHome() {
    hands_.Reach([this] { return game_.CanTap("Hud/Play"); }, {"LoginScreen/Play", "Back"});
}

void Player::Enter(const char* scene, const Buttons& buttons) {
    // The buttons lead on from the room, so any other scene is left first. When the scene is
    // already up, play goes on where it is.
    if (game_.Scene().name != scene) GoHome();
    hands_.Reach([&] { return game_.Scene().name == scene; }, buttons);
}

// Time is checked only between acts, so the last one may run past the end. Gems are compared
// around each act and only a net fall counts: from 10 to 7 adds 3, from 10 to 12 adds nothing.
void Player::Play(double seconds, const std::function<bool()>& act) {
    const double end = game_.clock.Now().Stamp() + seconds;
    for (bool goesOn = true; goesOn && game_.clock.Now().Stamp() < end;) {
        const int gems = Data().Gem();
        goesOn = act();
        diary.gemsSpent += std::max(gems - Data().Gem(), 0);
    }
}

bool Player::ActAtHome() {
    hands_.Reach([this] { return Hands::IsBoardInReach() || game_.CanTap("Hud/Play"); });
    // The tutorial leads into the first event as soon as it opens.
    if (game_.Scene().name != SceneName::GamePlay) return false;

    if (Data().CanLevelUp()) {
        // The level is captured by value before any tap, so the goal holds as soon as the live
        // level passes it.
        hands_.Reach([level = Data().Level()] { return Data().Level() > level; },
                     {"LevelPanel/LevelUp", "TopBar/Level"});
    } else if (const GameTask* task = ReadyTask(HomeBoard())) {
        Finish(*task, HomeBoard());
    } else if (Data().ListGameCurrentTasks.empty()) {
        // With no current task there is nothing to play towards, which ends Play.
        return false;
    } else if (Hands::IsBoardInReach()) {
        return MakeMove(HomeBoard());
    } else {
        // A lesson on the way may make a task ready, lead back to the room and let nothing through but finishing it.
        hands_.Reach([this] { return Hands::IsBoardInReach() || Data().CanLevelUp() || ReadyTask(HomeBoard()); },
                     {"Hud/Play"});
    }
    return true;
}

bool Player::ActInEvent() {
    hands_.Reach(Hands::IsBoardInReach);
    if (EventData().CanLevelUpEvent() == 1) {
        hands_.Reach([level = EventData().LevelEvent()] { return EventData().LevelEvent() > level; },
                     {"Hud/EventLevel"});
    } else if (const GameTask* task = ReadyTask(EventBoard())) {
        Finish(*task, EventBoard());
    } else {
        return !EventData().ListGameCurrentTasks.empty() && MakeMove(EventBoard());
    }
    return true;
}

void Player::Finish(const GameTask& task, const BoardSight& board) {
    // A copy, so that the goal and the button names do not depend on the task's record while it is
    // being finished.
    const std::string id = task.TaskID;
    // A beginner has no task list yet, and finishes in the room.
    const bool hasList = Data().IsDoneTask(Milestone::LevelPanel);
    hands_.Reach(
        [&] { return !board.tasks.IsInCurrentTask(id); },
        hasList ? Buttons{"Task_" + id + "/Finish", "Tasks"} : Buttons{"DesignPanel/Finish", "DesignButton", "Back"});
}

// Answers false only when energy is out. A wait is timed but is no move, and leaves the count of
// idle moves alone. Any other choice, Stuck included, counts as a move and is judged by whether
// the board's list of items changed.
bool Player::MakeMove(const BoardSight& board) {
    const Move move = ChooseMove(board);
    if (move.kind == Move::Kind::OutOfEnergy) return false;

    // `board.save` refers to the live save, so the list has to be copied before the move to have
    // something to compare with.
    const ItemRecords before = board.save.IIDOnBoard;
    const double start = game_.clock.Now().Stamp();
    hands_.Make(move);
    if (move.kind == Move::Kind::Wait) {
        diary.secondsWaited += game_.clock.Now().Stamp() - start;
        return true;
    }
    ++diary.moves;
    if (board.save.IIDOnBoard != before) {
        idleMoves_ = 0;
        if (move.kind == Move::Kind::Sell) ++diary.itemsSold;
        return true;
    }
    if (move.kind == Move::Kind::Drag) ++diary.ignoredDrags;
    // Six fruitless moves in a row are let pass and the seventh throws; any change on the board
    // starts the count again.
    if (++idleMoves_ <= kMostIdleMoves) return true;
    game_.Screenshot("stuck");
    throw std::runtime_error(fmt::format("stuck, trying {}, with\n{}", move.item ? move.item->ID : "nothing",
                                         fmt::join(Belongings(board.game), "\n")));
}

void Player::ClaimPass() {
    const BattlePassDataController& pass = *BattlePassDataController::instance;
    hands_.Reach([this] { return game_.CanTap("SeasonPass/Close"); }, {"Hud/Pass"});
    hands_.Pause(kPassSettlingSeconds);
    for (const BattlePassElementData& step : pass.BattlePassElementsData) {
        for (const BPType track : {BPType::Free, BPType::VIP}) {
            const auto isClaimed = [&] { return pass.IsClaimedBPE(step.BPLevel, track); };
            // Passes over what cannot or need not be claimed: steps above the player's level,
            // tracks without a reward, and rewards already taken. Without this, Reach could wait
            // for a claim that never comes.
            if (step.BPLevel > EventData().LevelEvent() || !step.HasReward(track) || isClaimed()) continue;
            const auto reward = fmt::format("Ladder/{}/{}", step.BPLevel, track == BPType::Free ? "Free" : "VIP");
            // Reach does not scroll, so the reward has to be brought within reach first.
            hands_.ScrollTo("SeasonPass/Ladder", reward);
            hands_.Reach(isClaimed, {reward});
        }
    }
}

}  // namespace dwellmix
