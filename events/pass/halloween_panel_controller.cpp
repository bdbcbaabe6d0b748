/*
 * Runs the season's intro panel: it counts down to the intro date, and Play stores a flag in the
 * preferences before passing the click on to the season event's controller.
 */
#include "events/pass/halloween_panel_controller.h"

#include "events/data/game_season_event_data_controller.h"
#include "events/pass/season_dates.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/preferences.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/season_countdown.h"

namespace dwellmix {
namespace {

constexpr float kHideSeconds = 0.15F;

}  // namespace

void HalloweenPanelController::OnClickPlayBtn() {
    // Written first, so that code run by the call below already finds the flag set.
    platform::Prefs().SetInt(kPlayedSeasonKey, 1);
    GameSeasonEventDataController::Instance().OnBtnPlaySeasonEventClick();
}

void HalloweenPanelController::OnHide() {
    view->Discard(kHideSeconds);
}

Routine HalloweenPanelController::CountDownBP() const {
    return CountDownTo(SeasonIntroDate(), txtCountDown);
}

}  // namespace dwellmix
