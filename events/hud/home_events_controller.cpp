/*
 * Forwards the home screen's taps to the controllers of the timed event and of the season, and
 * keeps no state of its own. The season intro is instantiated anew on each ShowSeasonIntro call
 * and switched on at once.
 */
#include "events/hud/home_events_controller.h"

#include "events/data/event_data_manager.h"
#include "events/pass/battle_pass_data_controller.h"
#include "events/pass/season_intro_layout.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

void HomeEventsController::OnBtnPlayEventClick() {
    GameEventDataController::Instance().OnBtnPlayEventClick();
}

void HomeEventsController::OnBtnPlaySeasonEventClick() {
    GameSeasonEventDataController::Instance().OnBtnPlaySeasonEventClick();
}

void HomeEventsController::ShowSeasonIntro(SceneObject& parent) {
    Instantiate(BuildSeasonIntro, parent).Object().SetActive(true);
}

DateTime HomeEventsController::SeasonEndDate() const {
    return BattlePassDataController::EndDate();
}

}  // namespace dwellmix
