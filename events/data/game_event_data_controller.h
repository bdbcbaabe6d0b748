// The timed events, which the player starts, plays for three days, claims, and then waits for again.
#pragma once

#include "events/data/base_event_data_controller.h"
#include "events/data/event_rules.h"

namespace dwellmix {

/// Bubbles appear on an event board once this task counts as complete.
inline constexpr std::string_view kEventBubbleTask = "1_6_3";

class GameEventDataController : public BaseEventDataController {
public:
    /// The one event that has recipes, and whose board has a tutorial.
    static constexpr int kBakeryEvent = 1;

    static GameEventDataController& Instance();

    TimedEventState State() const;
    /// Enters the running event, or else opens the panel.
    void OnBtnPlayEventClick();
    /// Makes a new record and enters its scene. It saves nothing.
    void StartNewEvent(int eventID);
    void PrepareEventData();

    /// Each ends the event and saves. The first is for once its rewards have been paid, and starts the cooldown.
    void ClaimEvent();
    void CloseEvent();
    /// False, and nothing changes, when the player has fewer gems.
    bool SkipCooldown(int price);

    void ReSubcribeItimer() { GlobalTimer::Instance().SubcribeITimer(*this); }
    /// Keeps the home screen's countdown.
    void OnTick() override;
    /// Read from the event's own record, so that it lasts through restarts and ends with the event.
    bool GetIsTaskComplete(std::string_view taskID) const override;

private:
    std::shared_ptr<dwellmix::GameDataEvent>& SavedRecord() const override;
    EventTableSources TableSources() const override;
};

}  // namespace dwellmix
