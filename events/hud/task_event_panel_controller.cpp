/*
 * Shows the event's current tasks as rows and lets a ready one be finished. Finishing goes through
 * EventData and then closes the panel; the hide callback rebuilds the rows and lets the tutorial
 * move on. A timer keeps the remaining time current between OnShow and OnHide.
 */
#include "events/hud/task_event_panel_controller.h"

#include "events/data/event_data_manager.h"
#include "events/data/event_looks.h"
#include "events/hud/ui_event_controller.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {
namespace {

constexpr float kHideSeconds = 0.15F;

}  // namespace

void TaskEvent1ItemController::SetUpData(const GameTask& task) {
    gameTask = &task;
    // Wraps the task's number round the four pictures: number 6 gives index 2, and number 4 gives
    // index 0 again.
    Icon->sprite = IconList[std::size_t(TaskId::Parse(task.TaskID).number) % IconList.size()];
    ShowCells(task, [](const std::string& itemID) { return EventData().CountItem(itemID); });
    TaskStatus = IsCompleteTask();
    ShowReady(TaskStatus == kTaskReady);
}

int TaskEvent1ItemController::IsCompleteTask() const {
    return EventData().IsCompleteTask(gameTask->TaskID);
}

void TaskEvent1ItemController::OnBtnFinishClick() {
    EventData().OnFinishTask(*gameTask);
    Object().GetInParent<TaskEventPanelController>()->OnHide();
    AudioController::Instance().PlaySoundGamePlay("sfx_task_complete");
}

void TaskEventPanelController::OnShow() {
    // Sets the time before the panel appears, so that it does not open with the text of an earlier
    // showing.
    OnTick();
    GlobalTimer::Instance().SubcribeITimer(*this);
    view->Show();
    SetUpData();
    UIEventController::CoachOnceOpen(Object());
}

void TaskEventPanelController::OnHide() {
    view->Hide(kHideSeconds, [this] {
        // The badges count rows, and a finished task may have brought new ones.
        SetUpData();
        EventCoach().CheckTutorial();
    });
    GlobalTimer::Instance().UnSubcribeITimer(*this);
}

void TaskEventPanelController::SetUpData() {
    RebuildRows(EventData().ListGameCurrentTasks);
    // Newly built rows would otherwise come after this object, so it is moved behind them again on
    // each rebuild.
    goMoreGuests->BringToFront();
    txtEventName->SetKey(EventNameKey(EventData().EventID()));
}

void TaskEventPanelController::CheckNotification() {
    const int ready = CountReadyTasks();
    ActiveNotification(ready > 0, ready);
}

void TaskEventPanelController::OnTick() {
    const double left = EventSecondsLeft(*EventData().GameDataEvent, GameClock());
    // With no time left nothing is written, so the tag keeps its last text instead of being hidden
    // by an empty one.
    if (left > 0) UpdateEventTextTime(ToolHelper::GetTextTimeLarge(left, false));
}

void TaskEventPanelController::UpdateEventTextTime(const std::string& text) {
    if (!txtTimeRemain) return;
    txtTimeRemain->Object().Parent()->SetActive(!text.empty());
    txtTimeRemain->SetText(text);
}

void TaskEventPanelController::OnClickInfo() {
    EventCoach().ShowCoreLoopCard(UIEventController::instance->Object());
}

}  // namespace dwellmix
