/*
 * Ties one kind of event to its record in the save and to its tables. SetUpData binds what the
 * save holds, Begin replaces it with a fresh record filled from the new event's tables, and Enter
 * readies the tasks and loads the scene. Once the save has a record, GameDataEvent points to that
 * same one, so changes here are changes to the save's data. The tables are read again only when
 * the event number changes.
 */
#include "events/data/base_event_data_controller.h"

#include <utility>

#include "events/data/event_rules.h"
#include "events/data/event_table_sources.h"
#include "events/ports.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/ports.h"
#include "foundation/startup/scene_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/log.h"

namespace dwellmix {

void BaseEventDataController::SetUpData() {
    Bind();
    GlobalTimer::Instance().SubcribeITimer(*this);
}

void BaseEventDataController::Bind() {
    // A blank made here is not put into the save, so changes to it are lost at the next bind.
    // Discard is what stores a new record.
    GameDataEvent = SavedRecord() ? SavedRecord() : std::make_shared<dwellmix::GameDataEvent>();
    ListGameCurrentTasks.clear();
    // This goes by the EventID of the record, so the record must be bound first.
    LoadDataDefault();
}

void BaseEventDataController::LoadDataDefault() {
    // The exchange stores the new number and compares the old one. With tables of event 7 held,
    // binding 7 again returns here, while binding 8 notes 8 and reads on. Number 0 returns before
    // the exchange, so the held tables and their number stay.
    if (EventID() == 0 || std::exchange(tablesOf_, EventID()) == EventID()) return;
    const auto sources = TableSources();
    // Both lists hold tasks of the former tables, and the next event may use the same ids for
    // other tasks, so they are emptied before the rows are replaced.
    ListGameCurrentTasks.clear();
    chosenTasks_.clear();
    ItemDataBases = sources.items.ReadRows<ItemDataBase>();
    ItemType8Configs = sources.recipes ? sources.recipes->ReadRows<ItemType8Config>() : std::vector<ItemType8Config>{};
    ListGameEventTasksData = sources.tasks.ReadRows<GameTask>();
    PlayerLevelDatas = sources.levels.ReadRows<PlayerLevelData>();
}

void BaseEventDataController::Discard() {
    // One chest unlocks at a time on all boards, so one that left while unlocking would bar the others for good.
    if (const auto& old = SavedRecord()) {
        for (const auto* items : {&old->IIDOnBoard, &old->ListItemInQueue}) {
            for (const auto& item : *items) DataController::Instance().CheckCurrentUnlockChest(item->InstanceID);
        }
    }
    // This swaps the pointer in the save, and GameDataEvent still holds the old record until Bind
    // runs.
    SavedRecord() = std::make_shared<dwellmix::GameDataEvent>();
    Bind();
}

void BaseEventDataController::Begin(int eventID) {
    Discard();
    // Taken only after Discard, which binds another record.
    auto& event = *GameDataEvent;
    // The number must be set before the tables are loaded, since LoadDataDefault does nothing
    // while it is 0.
    event.EventID = eventID;
    LoadDataDefault();

    const auto sources = TableSources();
    event.IIDOnBoard = sources.firstBoard.Read<ItemRecords>();
    SettleBoard(event.IIDOnBoard, event.ListItemInQueue);
    event.ListInitItemIDs = sources.firstDrops.ReadRows<InitItemIDs>();
    event.EventTimeStartStamp = GameClock();
    for (const GameTask& task : ListGameEventTasksData) {
        if (task.IsStartingTask()) AddGameDataCurrentTask(task.TaskID);
    }
    event.Level = 1;
}

void BaseEventDataController::Enter(const std::string& bundle, const std::string& scene) {
    LoadDataDefault();
    ReSetListGameCurrentTasks();
    ReCheckGameTask();
    GlobalTimer::Instance().ClearTimers();
    Haulcraft::Instance().LoadDefaultBundle(bundle);
    SceneController::Instance().LoadScene(scene, false);
    // This must follow ClearTimers, which would otherwise drop the subscription again.
    GlobalTimer::Instance().SubcribeITimer(*this);
    GameDataEvent->EventStatus = EventStatus::Running;
}

std::string BaseEventDataController::GetFireBaseTrackString(std::string_view baseString) const {
    // Event 3 and "booster_use", for example, give "game_event_3_booster_use".
    return fmt::format("game_event_{}_{}", EventID(), baseString);
}

const ItemType8Config* BaseEventDataController::GetType8Config(std::string_view itemID) const {
    return FindBy(ItemType8Configs, &ItemType8Config::ItemID, itemID);
}

std::span<const std::string> BaseEventDataController::ListSlotItremType8Required(std::string_view itemID,
                                                                                 int slot) const {
    const auto* config = GetType8Config(itemID);
    return config ? config->Accepted(slot) : std::span<const std::string>{};
}

std::vector<ItemType8Receipt> BaseEventDataController::GetReceipts(std::string_view itemID) const {
    std::vector<ItemType8Receipt> found;
    for (const auto& config : ItemType8Configs) {
        // Recipes are matched by their final product, not by the item whose slots they fill, so
        // several configs can contribute. The result holds copies and does not depend on the
        // tables staying loaded.
        std::ranges::copy_if(config.Receipts, std::back_inserter(found),
                             [&](const ItemType8Receipt& recipe) { return recipe.Final == itemID; });
    }
    return found;
}

int BaseEventDataController::CanLevelUpEvent() const {
    return CanLevelUp(*GameDataEvent, PlayerLevelDatas);
}

void BaseEventDataController::AddEXPEvent(int value, bool updateUI) {
    // A value of 0 is passed on too, so a surplus left from an earlier gain can still raise the
    // level, though without a sound.
    const bool fallsShort = GainExperience(*GameDataEvent, PlayerLevelDatas, value) == 0;
    if (value > 0) AudioController::Instance().PlaySoundGamePlay(fallsShort ? "sfx_lv_up_available" : "sfx_lv_up");
    if (updateUI) EventHud().SetTextLevelEvent();
}

IBoardInPlay& BaseEventDataController::TaskBoard() const {
    // While the home board is in play, calls meant for the event board go to this plain
    // IBoardInPlay, so that they do not reach the home board.
    static IBoardInPlay nobody;
    return BoardInPlay().IsMainBoard() ? nobody : BoardInPlay();
}

void BaseEventDataController::AddItemInQueue(ItemRecord record, bool autoInit) {
    GameDataEvent->ListItemInQueue.push_back(std::move(record));
    if (autoInit) TaskBoard().InitInQueueItem();
}

void BaseEventDataController::RemoveItemInQueue(ItemRecord record) {
    // The record is taken by value, so a caller may pass an element of this very list without it
    // vanishing during the erase.
    std::erase(GameDataEvent->ListItemInQueue, record);
    TaskBoard().InitInQueueItem();
}

}  // namespace dwellmix
