/*
 * Fills the event-level panel in one of two forms: progress with the current and next rewards, or
 * the final level with a countdown. The level table decides, since a missing row for the present
 * level means there is no further one to work towards. Only the final form subscribes to the
 * timer.
 */
#include "events/hud/panel_level_event_controller.h"

#include "events/data/event_data_manager.h"
#include "events/hud/ui_event_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/display_item.h"
#include "platform/scene/widgets/slider.h"
#include "progression/level/level_progress.h"
#include "progression/tasks/task_card.h"

namespace dwellmix {
namespace {

constexpr float kHideSeconds = 0.15F;

}  // namespace

void PanelLevelEventController::OnShow() {
    view->Show();
    SetUpData();
    UIEventController::CoachOnceOpen(Object());
}

void PanelLevelEventController::OnHide() {
    // Unsubscribes in the hide callback, so the countdown keeps running while the panel closes.
    view->Hide(kHideSeconds, [this] { GlobalTimer::Instance().UnSubcribeITimer(*this); });
}

void PanelLevelEventController::SetUpData() {
    auto& event = EventData();
    // Zero experience with the flag set settles a pending level-up, so the level and its row must
    // be read after this.
    event.AddEXPEvent(0, true);
    const int level = event.LevelEvent();
    const PlayerLevelData* row = event.GetPlayerEventLevelData(level);
    goNomal->SetActive(row != nullptr);
    goMax->SetActive(!row);
    if (!row) {
        GlobalTimer::Instance().SubcribeITimer(*this);
        OnTick();
        txtLevelMax->SetText(std::to_string(level));
        return ShowRewards(*ContainCurrentMax, level - 1);
    }

    imgProgressBar->SetValue(LevelShare(event.EXPEvent(), row));
    txtLevel->SetText(std::to_string(level));
    ShowExperience(*txtEXP, event.EXPEvent(), row);
    ShowRewards(*ContainNext, level);
    for (const auto* chip : ContainNext->GetAllInChildren<DisplayItem>()) chip->SetMaterial(true);
    // At level 3 the next reward is row 3 and the current one row 2, earned by passing level 2.
    // Level 1 has nothing behind it, so the placeholder is shown there.
    ShowRewards(*ContainCurrent, level - 1);
    noCurrentItem->SetActive(level == 1);
}

void PanelLevelEventController::ShowRewards(SceneObject& container, int level) const {
    const PlayerLevelData* row = EventData().GetPlayerEventLevelData(level);
    ShowRewardCells(container, pfItemReward, row ? row->Rewards : KeyValues{}, "x");
}

void PanelLevelEventController::OnTick() {
    if (!txtTimeRemain) return;
    const double left = EventSecondsLeft(*EventData().GameDataEvent, GameClock());
    left > 0 ? txtTimeRemain->SetText(ToolHelper::GetTextTimeLarge(left, false)) : txtTimeRemain->SetKey("txt_finish");
}

}  // namespace dwellmix
