// The home HUD's event buttons and their countdowns.
#include "foundation/assets/resource_helper.h"
#include "foundation/records/task_milestones.h"
#include "foundation/store/data_controller.h"
#include "platform/preferences.h"
#include "progression/hud/season_countdown.h"
#include "progression/hud/ui_controller.h"
#include "progression/popups/panel_infomation_controller.h"
#include "progression/ports.h"

namespace dwellmix {

// Derives each button from current progress instead of toggling it, so it can be called again
// after a change, as the task hooks and the end of the countdown do. Once the season task is done
// and the season is over, both season buttons are hidden.
void UIController::SetUpBtnEvent() {
    const bool events = ResourceHelper::IsDoneTask1_5_1();
    goBtnEvent->SetActive(events);
    goBtnEventDisable->SetActive(!events);
    const bool season = DataController::Instance().IsDoneTask(Milestone::SeasonEvent);
    // An ended season closes only its way in; the lock still tells a player who has not reached it.
    goBtnEventSS->SetActive(season && !isSeasonOver_);
    goBtnEventSSDisable->SetActive(!season);
    goSSESaleBtn->SetActive(!isSeasonOver_ && HomeShop().CanShowShop());
}

void UIController::OnBtnPlayEventClick() {
    HomeEvents().OnBtnPlayEventClick();
}

void UIController::OnBtnEventDisableClick() {
    PanelInfomationController->OnShow(Translate("txt_unlock_event2"));
}

void UIController::OnBtnPlayHalloween() {
    if (platform::Prefs().GetInt(kPlayedSeasonKey) != 0) {
        HomeEvents().OnBtnPlaySeasonEventClick();
    } else {
        HomeEvents().ShowSeasonIntro(Object());
    }
}

// The parent is switched, so whatever surrounds the text disappears with it.
void UIController::UpdateEventTextTime(const std::string& text) {
    txtEventTimer->Object().Parent()->SetActive(!text.empty());
    txtEventTimer->SetText(text);
}

void UIController::CountDownEndSSEvent() {
    StartRoutine(CountDownSSEvent());
}

// The end date is read once. If it has already passed, the loop is skipped and the season closes
// at once; otherwise closing can lag the end by up to one refresh interval.
Routine UIController::CountDownSSEvent() {
    const DateTime end = HomeEvents().SeasonEndDate();
    while (end > platform::Clock().Now()) {
        const std::string left = DaysHoursMinutes(end - platform::Clock().Now());
        txtCountDownEndSSEvent->SetText(left);
        txtCountDownSaleEvent->SetText(left);
        co_await WaitSeconds(kSeasonRefreshSeconds);
    }
    // Set first, because SetUpBtnEvent reads this flag to hide the season and sale buttons.
    isSeasonOver_ = true;
    SetUpBtnEvent();
}

}  // namespace dwellmix
