/*
 * Drives the timed-event panel from the state kept by GameEventDataController: showing the panel
 * picks a view for that state, and the button handlers change it. A start takes two steps, since
 * OnBtnGoCLick stores the chosen ID that OnBtnConfirmYesClick later uses. In cooldown the global
 * timer calls OnTick, which refreshes the remaining time and the gem price until the time is up
 * and SetUpData has to choose again.
 */
#include "events/hud/panel_event_controller.h"

#include "events/data/event_looks.h"
#include "events/data/game_event_data_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/display_item.h"
#include "progression/hud/ui_controller.h"
#include "progression/ports.h"
#include "progression/tasks/task_card.h"

namespace dwellmix {
namespace {

constexpr float kCoachDelay = 0.4F;

GameEventDataController& Event() {
    return GameEventDataController::Instance();
}

}  // namespace

void PanelEventController::OnShow() {
    view->Show();
    SetUpData();
    tween::Delay(Object(), kCoachDelay, [] { HomeCoach().ShowTutEvent2(); }).SetRealTime();
}

void PanelEventController::OnHide() {
    GlobalTimer::Instance().UnSubcribeITimer(*this);
    view->Hide();
}

void PanelEventController::SetUpData() {
    switch (Event().State()) {
        case TimedEventState::None: return ShowView(*SelectEvent);
        case TimedEventState::Running: return EventCooldown->SetActive(false);
        case TimedEventState::Over: return ShowReward();
        case TimedEventState::Cooldown:
            ShowView(*EventCooldown);
            GlobalTimer::Instance().SubcribeITimer(*this);
            // Fills in the time and the price at once; otherwise the view would open with old
            // text, and GemSkipCost with an old value, until the first timer tick.
            return OnTick();
    }
}

// Compares addresses, so `shown` has to be one of these three members; a different object would
// leave all three hidden.
void PanelEventController::ShowView(const SceneObject& shown) const {
    for (SceneObject* each : {SelectEvent, EventReward, EventCooldown}) each->SetActive(each == &shown);
}

void PanelEventController::ShowReward() {
    const auto& event = Event();
    ShowView(*EventReward);
    rewardBanner->sprite = EventBanner(event.EventID());
    rewardEmblem->sprite = EventEmblem(event.EventID());
    txtLevelEvent->SetText(std::to_string(event.LevelEvent()));
    // Rewards belong to the level that was passed, hence the row below the one reached: level 4
    // reads row 3. A null row swaps Claim for OK and shows the no-reward note.
    RewardData = event.GetPlayerEventLevelData(event.LevelEvent() - 1);
    BtnClaim->SetActive(RewardData != nullptr);
    BtnOk->SetActive(!RewardData);
    goNoReward->SetActive(!RewardData);
    goPrizeSparkle->SetActive(RewardData != nullptr);
    ShowRewardCells(*RewardContain, pfReward, RewardData ? RewardData->Rewards : KeyValues{}, "x");
}

void PanelEventController::OnTick() {
    if (Event().EventID() != 0) return;
    const double left = CooldownSecondsLeft(DataController::Instance().GetGameData(), GameClock());
    if (left <= 0) return SetUpData();
    txtEventCoolDown->SetText(ToolHelper::GetTextTimeLarge(left, false));
    GemSkipCost = CooldownSkipPrice(left);
    txtGemSkipCost->SetText(std::to_string(GemSkipCost));
}

void PanelEventController::UpdateEventTextTime(const std::string& text) {
    UIController::instance->UpdateEventTextTime(text);
}

void PanelEventController::OnBtnGoCLick(int EventID) {
    CurrentSelectEventID = EventID;
    PanelConfirm->Show();
    confirmEmblem->sprite = EventEmblem(EventID);
    txtPanelConfirmDes->SetSource(
        [EventID] { return Translate("txt_start_event_confirm", Translate(EventNameKey(EventID))); });
}

void PanelEventController::OnBtnConfirmYesClick() {
    // Its shield stops a second tap until the loading screen does.
    PanelConfirm->Hide();
    Event().StartNewEvent(CurrentSelectEventID);
}

void PanelEventController::OnBtnConfirmNoClick() {
    PanelConfirm->Hide();
}

void PanelEventController::OnBtnClaimClick() {
    OnHide();
    const auto chips = RewardContain->GetAllInChildren<DisplayItem>();
    // ShowReward filled the cells from this same list, so index i pairs a cell with its reward. An
    // amount of 3 spawns three single rewards from that cell's position.
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const KeyValue& reward = RewardData->Rewards[i];
        for (int unit = 0; unit < reward.GetValueToInt(); ++unit) {
            Hud().SpawnReward(reward.Key, chips[i]->Object().Position(), true);
        }
    }
    Event().ClaimEvent();
}

void PanelEventController::OnBtnOkClick() {
    OnHide();
    Event().CloseEvent();
}

void PanelEventController::OnBtnSkipCooldownClick() {
    // Offers the price last computed by OnTick, the one on the button, rather than a fresh one; a
    // refused skip leaves the view as it is.
    if (Event().SkipCooldown(GemSkipCost)) SetUpData();
}

}  // namespace dwellmix
