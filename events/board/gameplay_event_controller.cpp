/*
 * Runs the shared board on the current event's record and tables. Start-up gives the event's
 * record to the board, builds the board, and then fills the task panel and its badge. The other
 * overrides pass lookups on to EventData(), so a current event must be set before this board
 * starts.
 */
#include "events/board/gameplay_event_controller.h"

#include "board/info/list_item_info_panel_controller.h"
#include "board/ports.h"
#include "events/data/event_data_manager.h"
#include "events/ports.h"
#include "foundation/store/data_controller.h"

namespace dwellmix {
namespace {

constexpr std::string_view kLastTutorialStep = "Event_Gameplay_0015";

}  // namespace

GameplayEventController& GameplayEventController::Instance() {
    // The cast gives null for a board of another kind, so this is for use only while an event
    // board is in play.
    return *Ref(dynamic_cast<GameplayEventController*>(&BoardInPlay()));
}

void GameplayEventController::OnStart() {
    BoardController::OnStart();
    InitInGameData(EventData().GameDataEvent);
    InitGameBoard();
    EventTaskPanel().SetUpData();
    TaskBadge().CheckNotification();

    // Other events, and the bakery before that step is done, start without opening the panel here.
    const bool isBakery = EventData().EventID() == GameEventDataController::kBakeryEvent;
    if (isBakery && DataController::Instance().IsDoneTutorial(kLastTutorialStep)) EventTaskPanel().OnShow();
}

void GameplayEventController::ShowListSlotItremRequired(const std::string& itemID, int slot) const {
    ListItemInfoPanelController->ShowListSlotItremRequired(itemID, slot);
}

const ItemDataBase* GameplayEventController::GetItemDataBase(std::string_view id) const {
    return EventData().GetItemDataBase(id);
}

bool GameplayEventController::TaskConditionContainItem(std::string_view id) const {
    return EventData().TaskConditionContainItem(id);
}

bool GameplayEventController::CanDropBubble() const {
    return EventData().GetIsTaskComplete(kEventBubbleTask);
}

std::string GameplayEventController::GetFireBaseTrackString(std::string_view name) const {
    return EventData().GetFireBaseTrackString(name);
}

}  // namespace dwellmix
