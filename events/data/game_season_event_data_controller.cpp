/*
 * Follows the season schedule by the game clock and runs the season event on a saved record
 * separate from the timed event's. SetUpData loads the schedule and binds the record.
 * GetCurrentSeasonEvent then moves the remembered row and the status along, and the icon is chosen
 * by that same row. A click binds again, starts a record if there is none, and enters the scene.
 */
#include "events/data/game_season_event_data_controller.h"

#include "events/data/event_data_manager.h"
#include "events/data/event_looks.h"
#include "events/data/event_table_sources.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {

using Gateway = FirebaseServiceController;

// These strings are the keys looked up in the packaged schedule, so they must match its spelling.
void SeasonEventConfig::Fields(JsonFields& field) {
    field("EventID", EventID);
    field("TimeStampUTCStart", TimeStampUTCStart);
    field("TimeStampUTCEnd", TimeStampUTCEnd);
    field("TimeStampUTCGetRewardEnd", TimeStampUTCGetRewardEnd);
    field("TimeStampUTCShowIcon", TimeStampUTCShowIcon);
    field("ItemIconBundle", ItemIconBundle);
    field("SceneBundle", SceneBundle);
}

GameSeasonEventDataController& GameSeasonEventDataController::Instance() {
    return *EventDataManager::Instance().season;
}

std::shared_ptr<GameDataEvent>& GameSeasonEventDataController::SavedRecord() const {
    return DataController::Instance().GetGameData().CurrentGameSeasonEvent;
}

EventTableSources GameSeasonEventDataController::TableSources() const {
    // The getters take no event number, unlike those of the timed events, so the record has no say
    // in which tables are read.
    return {.items = Gateway::GetSSEventItemDataDefault(),
            .recipes = Gateway::GetSSEventItemType8Config(),
            .tasks = Gateway::GetSSEventTaskData(),
            .levels = Gateway::GetSSEventPlayerLevelData(),
            .firstBoard = Gateway::GetSSFirstBoardDataDefault(),
            .firstDrops = Gateway::GetSSEventFirstDropDataDefault()};
}

void GameSeasonEventDataController::SetUpData() {
    seasonEventTimeConfigs = TableSource::Packaged("EventSeasonConfig").ReadRows<SeasonEventConfig>();
    BindThisSeason();
}

void GameSeasonEventDataController::BindThisSeason() {
    // An old season's record is thrown away instead of bound; no record at all takes the Bind
    // branch.
    SavedRecord() && SavedRecord()->EventID == kPreviousSeason ? Discard() : Bind();
}

void GameSeasonEventDataController::OnBtnPlaySeasonEventClick() {
    EventDataManager::Instance().SetCurrentEventDataController(this);
    BindThisSeason();
    // The number 0 stands for no event, as it does in the rules for timed events.
    EventID() == 0 ? StartNewSeasonEvent(kSeasonEvent) : PrepareSeasonEventData();
}

void GameSeasonEventDataController::StartNewSeasonEvent(int eventID) {
    EventDataManager::Instance().SetCurrentEventDataController(this);
    Begin(eventID);
    PrepareSeasonEventData();
}

void GameSeasonEventDataController::PrepareSeasonEventData() {
    Enter(BundleName::SeasonEvent, SceneName::GamePlaySeasonEvent);
}

const SeasonEventConfig* GameSeasonEventDataController::GetCurrentSeasonEvent() {
    // Both ends are excluded, so at the exact second of a boundary no status is assigned and the
    // former one stays.
    const auto isBetween = [now = GameClock()](double from, double to) { return from < now && now < to; };
    const auto shown = std::ranges::find_if(seasonEventTimeConfigs, [&](const SeasonEventConfig& row) {
        return isBetween(row.TimeStampUTCShowIcon, row.TimeStampUTCEnd);
    });
    // The index is kept when no row is found, which is how the reward period is reached. With icon
    // 100, start 200, end 300 and reward end 400, the clock at 150 gives Announced and at 250
    // Running. At 350 the search fails, but the remembered row still gives RewardPeriod.
    if (shown != seasonEventTimeConfigs.end()) SeasonEventTimeConfigIndex = int(shown - seasonEventTimeConfigs.begin());
    if (SeasonEventTimeConfigIndex < 0) return nullptr;

    const auto& row = seasonEventTimeConfigs.at(SeasonEventTimeConfigIndex);
    if (isBetween(row.TimeStampUTCShowIcon, row.TimeStampUTCStart)) SeasonStatus = SeasonStatus::Announced;
    if (isBetween(row.TimeStampUTCStart, row.TimeStampUTCEnd)) SeasonStatus = SeasonStatus::Running;
    if (isBetween(row.TimeStampUTCEnd, row.TimeStampUTCGetRewardEnd)) SeasonStatus = SeasonStatus::RewardPeriod;
    // The pointer leads into the schedule's vector, so it must not be held across another
    // SetUpData.
    return &row;
}

Sprite GameSeasonEventDataController::GetIconPlaySeasonEvent() const {
    // Before any row has been in force the index is -1, which is raised to 0 for the first row.
    const auto row = AtOrEmpty(seasonEventTimeConfigs, std::max(0, SeasonEventTimeConfigIndex));
    return EventEmblem(row.EventID);
}

}  // namespace dwellmix
