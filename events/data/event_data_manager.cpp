/*
 * Creates both event controllers as children and has them bind anew whenever a save is loaded.
 * Queries go to the controller that was last made current, and while there is none they give 0,
 * null or an empty list.
 */
#include "events/data/event_data_manager.h"

#include "foundation/store/data_controller.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tween.h"

namespace dwellmix {

int EventDataManager::CurrentEventID() const {
    return CurrentEventDataController ? CurrentEventDataController->EventID() : 0;
}

const ItemDataBase* EventDataManager::GetEventItemDataBase(std::string_view id) const {
    return CurrentEventDataController ? CurrentEventDataController->GetItemDataBase(id) : nullptr;
}

std::vector<std::string> EventDataManager::ListSlotItremType8Required(std::string_view id, int slot) const {
    if (!CurrentEventDataController) return {};
    const auto ids = CurrentEventDataController->ListSlotItremType8Required(id, slot);
    // The ids are copied out of the table, so the caller's list stays good when other tables are
    // loaded.
    return {ids.begin(), ids.end()};
}

void EventDataManager::OnCreate() {
    timed = Object().AddChild("GameEventDataController").Add<GameEventDataController>();
    season = Object().AddChild("GameSeasonEventDataController").Add<GameSeasonEventDataController>();
    // Connected last, because the handler uses both controllers.
    DataController::Instance().SaveLoaded.Connect(*this, &EventDataManager::OnSaveLoaded);
}

void EventDataManager::OnSaveLoaded() {
    timed->SetUpData();
    season->SetUpData();
    // The load goes on to empty the tick's list.
    tween::Delay(Object(), 0, [this] { timed->ReSubcribeItimer(); }).SetRealTime();
}

}  // namespace dwellmix
