/*
 * Drives a timed event from its start through its scene to the claim and the cooldown after it.
 * The stage is not stored but derived from the save, which holds the current record and the time
 * of the last reward. Playing or starting an event first makes this controller the current one,
 * then readies the record, and only then enters the scene. Each tick brings the home screen's
 * countdown up to date and marks a record whose time has run out.
 */
#include "events/data/game_event_data_controller.h"

#include "events/data/event_data_manager.h"
#include "events/data/event_table_sources.h"
#include "events/ports.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/localisation.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

using Gateway = FirebaseServiceController;

GameData& Save() {
    return DataController::Instance().GetGameData();
}

}  // namespace

GameEventDataController& GameEventDataController::Instance() {
    return *EventDataManager::Instance().timed;
}

std::shared_ptr<GameDataEvent>& GameEventDataController::SavedRecord() const {
    return Save().CurrentGameEvent;
}

EventTableSources GameEventDataController::TableSources() const {
    const int id = EventID();
    return {.items = Gateway::GetEventItemDataDefault(id),
            .recipes = id == kBakeryEvent ? std::optional(Gateway::GetEventItemType8Config(id)) : std::nullopt,
            .tasks = Gateway::GetEventTaskData(id),
            .levels = Gateway::GetEventPlayerLevelData(id),
            .firstBoard = Gateway::GetFirstBoardDataDefault(id),
            .firstDrops = Gateway::GetEventFirstDropDataDefault(id)};
}

TimedEventState GameEventDataController::State() const {
    return TimedEventStateOf(Save(), GameClock());
}

void GameEventDataController::OnBtnPlayEventClick() {
    EventDataManager::Instance().SetCurrentEventDataController(this);
    Bind();
    // Only a running event leads to the scene; the other three states all end at the panel.
    if (State() == TimedEventState::Running) return PrepareEventData();
    if (State() == TimedEventState::Over) LogInfo("het thoi gian lam event end no thoi");
    TimedEventPanel().OnShow();
}

void GameEventDataController::StartNewEvent(int eventID) {
    EventDataManager::Instance().SetCurrentEventDataController(this);
    Begin(eventID);
    PrepareEventData();
    Gateway::FALogEvent(GetFireBaseTrackString("start"));
}

void GameEventDataController::PrepareEventData() {
    Enter(BundleName::Event(EventID()), SceneName::GamePlayEvent);
}

void GameEventDataController::ClaimEvent() {
    // This is logged while the record still exists, because CloseEvent discards it.
    Gateway::FALogEvent(GetFireBaseTrackString("complete"));
    // The cooldown counts from this stamp, which has to be set before CloseEvent saves. CloseEvent
    // on its own leaves the stamp alone and so starts no new wait.
    Save().EventRecieveRewardTimeStamp = GameClock();
    CloseEvent();
}

void GameEventDataController::CloseEvent() {
    Discard();
    DataController::Instance().SaveData(true);
    // A tick at once keeps the home screen from showing the discarded event until the next one.
    OnTick();
}

bool GameEventDataController::SkipCooldown(int price) {
    auto& data = DataController::Instance();
    if (data.Gem() < price) return false;
    data.AddGem(-price, true);
    // A stamp of 0 moves the end of the cooldown to second 172800 of the game clock, long past on
    // a clock that counts from 1970.
    Save().EventRecieveRewardTimeStamp = 0;
    return true;
}

void GameEventDataController::OnTick() {
    // Without a bound panel the whole tick is skipped, the change to TimeOver included. State
    // reads the clock and not this status, so it is right even then.
    if (!Port<ITimedEventPanel>::IsBound()) return;
    auto& home = TimedEventPanel();
    if (GameDataEvent->EventStatus == EventStatus::None) return home.UpdateEventTextTime("");

    const double left = EventSecondsLeft(*GameDataEvent, GameClock());
    home.UpdateEventTextTime(left > 0 ? ToolHelper::GetTextTimeLarge(left, false) : Translate("txt_finish"));
    // The status check lets the change happen once, so later ticks do not mark the save as changed
    // again.
    if (left <= 0 && GameDataEvent->EventStatus != EventStatus::TimeOver) {
        GameDataEvent->EventStatus = EventStatus::TimeOver;
        DataController::Instance().MarkChanged();
    }
}

bool GameEventDataController::GetIsTaskComplete(std::string_view taskID) const {
    // Answers for the bubble task alone; any other id gives false, even for a task that is done.
    return taskID == kEventBubbleTask && IsDoneTask(taskID);
}

}  // namespace dwellmix
