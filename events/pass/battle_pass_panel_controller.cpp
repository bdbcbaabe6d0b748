/*
 * Fills the season pass panel and keeps its header up to date. OnStart launches two routines: one
 * ticks the countdown, the other makes an element for each ladder step, waits briefly and then
 * scrolls to the player's level. UpdateDisplayExp redraws the progress and scrolls again, so it
 * relies on the elements that Fill has named.
 */
#include "events/pass/battle_pass_panel_controller.h"

#include "events/data/event_data_manager.h"
#include "events/pass/battle_pass_data_controller.h"
#include "events/pass/battle_pass_element_controller.h"
#include "events/ports.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/slider.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/season_countdown.h"
#include "progression/level/level_progress.h"
#include "progression/widgets/scroll_controllers.h"

namespace dwellmix {
namespace {

constexpr int kTopLevel = BattlePassDataController::MAX_BPLEVEL;
constexpr float kHideSeconds = 0.15F;
constexpr float kScrollDelay = 0.1F;

}  // namespace

void BattlePassPanelController::OnStart() {
    StartRoutine(Fill());
    StartRoutine(CountDownBP());
}

Routine BattlePassPanelController::Fill() {
    const auto& ladder = BattlePassDataController::instance->BattlePassElementsData;
    // Names come from the position and not from BPLevel, while UpdateDisplayExp searches by level.
    // The two agree as long as the ladder lists levels 1, 2, 3 and so on without gaps.
    for (int position = 1; const BattlePassElementData& step : ladder) {
        SceneObject& element = Instantiate(battlePassElement, *Content);
        element.name = std::to_string(position++);
        element.Get<BattlePassElementController>()->SetUpData(step);
    }
    if (!ladder.empty()) topPrize->sprite = ResourceHelper::GetIconSprite(ladder.back().VIP.Key);
    // Drawn before the wait, so that the header is not blank during the delay.
    ShowProgress();

    co_await WaitSeconds(kScrollDelay);
    ssc->ReDstance();
    UpdateDisplayExp();
}

void BattlePassPanelController::UpdateDisplayExp() {
    ShowProgress();
    // A level past the top has no element of its own, so the scroll stops at the top step.
    ssc->MoveToObject(std::to_string(std::min(EventData().LevelEvent(), kTopLevel)));
}

void BattlePassPanelController::ShowProgress() const {
    const auto& event = EventData();
    const int level = event.LevelEvent();
    // At level 3 the text reads 4. At the top level there is no next one, so the level itself is
    // shown.
    txtLevel->SetText(std::to_string(level < kTopLevel ? level + 1 : level));
    if (level >= kTopLevel) {
        imgProgressLevel->SetValue(1);
        txtLevelProgress->SetText("");
    } else if (const PlayerLevelData* row = event.GetPlayerEventLevelData(level)) {
        imgProgressLevel->SetValue(LevelShare(event.EXPEvent(), row));
        ShowExperience(*txtLevelProgress, event.EXPEvent(), row);
    }
}

Routine BattlePassPanelController::CountDownBP() const {
    return CountDownTo(BattlePassDataController::EndDate(), txtCountDown);
}

void BattlePassPanelController::OnBtnInfoClick() {
    EventCoach().InitTutCoreLoop();
}

void BattlePassPanelController::OnHide() {
    view->Discard(kHideSeconds);
}

void BattlePassPanelController::FreeBPTutorial() {
    // Before Fill has made the first element there is nothing to find, and the call does nothing.
    if (auto* first = Content->GetInChildren<BattlePassElementController>()) first->OnClickClaim(BPType::Free);
}

}  // namespace dwellmix
