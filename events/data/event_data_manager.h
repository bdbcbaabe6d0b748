// Holds the two event controllers for the run, and knows which of them is being played or shown.
#pragma once

#include "events/data/game_event_data_controller.h"
#include "events/data/game_season_event_data_controller.h"
#include "foundation/ports.h"

namespace dwellmix {

/// Its controllers take up each save that is loaded.
class EventDataManager : public Manager<EventDataManager>, public ICurrentEvent {
public:
    Ref<GameEventDataController> timed;
    Ref<GameSeasonEventDataController> season;
    /// Null until an event button has been pressed.
    Ref<BaseEventDataController> CurrentEventDataController;

    void SetCurrentEventDataController(BaseEventDataController* bedc) { CurrentEventDataController = bedc; }

    int CurrentEventID() const override;
    const ItemDataBase* GetEventItemDataBase(std::string_view id) const override;
    std::vector<std::string> ListSlotItremType8Required(std::string_view id, int slot) const override;
    void OnCreate() override;

private:
    void OnSaveLoaded();
};

/// The current event's controller; there must be one.
inline BaseEventDataController& EventData() {
    return *EventDataManager::Instance().CurrentEventDataController;
}

}  // namespace dwellmix
