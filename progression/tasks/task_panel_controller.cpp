/*
 * Keeps the task list and everything that hangs on the readiness of its tasks in step. SetUpData
 * rebuilds the rows, and the rebuild calls CheckNotification, which sets the badges, may point a
 * beginner to a ready task and replaces the design button in the room. A Finish tap on a row comes
 * back here through Finish.
 */
#include "progression/tasks/task_panel_controller.h"

#include <algorithm>

#include "board/game_play_controller.h"
#include "decoration/deco_controller.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "progression/hud/ui_controller.h"
#include "progression/ports.h"
#include "progression/tasks/design_panel_controller.h"

namespace dwellmix {
namespace {

constexpr float kCoachDelay = 0.4F;
constexpr float kHideSeconds = 0.15F;
constexpr Vec2 kBackArrowOffset{0, 0.75F * kWorldUnit};
constexpr Vec2 kTaskArrowOffset{-0.75F * kWorldUnit, 0};

/// Shows a beginner who is on the board the way to a ready task.
void PointAtReadyTask() {
    // Two stretches of the beginning get an arrow: from task 0_1_1 to 0_1_2 at the back button,
    // and from 0_1_2 to 0_1_4 at the board's task button.
    const GamePlayController* board = GamePlayController::Find();
    if (!board || !board->IsInGamePlay()) return;
    if (ResourceHelper::IsDoneTask0_1_1() && !ResourceHelper::IsDoneTask0_1_2()) {
        HomeCoach().ActivePassiveArrow(board->BtnBack->Position() + kBackArrowOffset, 0, false);
    } else if (ResourceHelper::IsDoneTask0_1_2() && !ResourceHelper::IsDoneTask0_1_4()) {
        HomeCoach().ActivePassiveArrow(board->goBtnTask->Position() + kTaskArrowOffset, 90, false);
    }
}

struct DesignSpot {
    ItemDecoController* slot = nullptr;
    int taskIndex = 0;
    bool ready = false;
};

// Answers an empty spot when a task that opens a room is ready, so no furniture gets the button
// then. Otherwise a ready task wins over an earlier unfinished one: if tasks 0 and 2 have a slot
// in this room and just task 2 is ready, the answer is index 2; if neither is ready, it is index
// 0.
DesignSpot FindDesignSpot(const DecoRoomController& room) {
    auto& data = DataController::Instance();
    const auto& tasks = data.ListGameCurrentTasks;
    const auto isReady = [&data](const GameTask* task) { return data.IsCompleteTask(task->TaskID) == kTaskReady; };
    if (std::ranges::any_of(tasks, [&](const GameTask* task) { return task->OpensRoom() && isReady(task); })) return {};

    DesignSpot first;
    for (int index = 0; index < std::ssize(tasks); ++index) {
        ItemDecoController* slot = room.GetItemDecoControllerByID(FurnitureId::Parse(tasks[index]->FunitureID).slot);
        if (!slot) continue;
        if (isReady(tasks[index])) return {slot, index, true};
        if (!first.slot) first = {slot, index, false};
    }
    return first;
}

}  // namespace

void TaskPanelController::OnShow() {
    view->Show();
    SetUpData();
    // Follows SetUpData, which may itself have put up an arrow through CheckNotification.
    HomeCoach().DeAcvitePassiveTutorial(true);
    tween::Delay(Object(), kCoachDelay, [] { HomeCoach().CheckFirstMergeTutorial(); }).SetRealTime();
}

void TaskPanelController::OnHide() {
    view->Hide(kHideSeconds, [] { GamePlayController::Instance().DoPassvieTutorial(); });
}

void TaskPanelController::SetUpData() {
    RebuildRows(DataController::Instance().ListGameCurrentTasks);
    // RebuildRows destroys the task rows alone, so an end row from an earlier call is still there
    // and is not made again.
    if (taskItemControllers.empty() && !goEndTask) goEndTask = Instantiate(pfEndTask, TaskContent->Content());
}

void TaskPanelController::CheckNotification() {
    const int ready = CountReadyTasks();
    ActiveNotification(ready > 0, ready);
    if (ready > 0) PointAtReadyTask();
    DisplayDesignBtn();
}

void TaskPanelController::DisplayDesignBtn() {
    if (designBtn) designBtn->Object().Destroy();
    // Cleared before the early returns, so that no reference to the destroyed button is left when
    // there is no new one.
    designBtn = nullptr;
    const DecoController* deco = DecoController::Instance();
    if (!deco || !deco->dcr) return;
    const DesignSpot spot = FindDesignSpot(*deco->dcr);
    if (!spot.slot) return;

    designBtn = Instantiate(pfDesignBtn, *spot.slot->DesignAnchor).Get<DesignButtonController>();
    designBtn->TaskIndex = spot.taskIndex;
    designBtn->readyMark->SetActive(spot.ready);
    // A button made while furniture is being changed starts hidden.
    OnChangeFurnitureDesignBtn(!deco->isChangingFurniture);
}

void TaskPanelController::OnChangeFurnitureDesignBtn(bool active) {
    if (designBtn) designBtn->Object().SetActive(active);
}

void TaskPanelController::OnClickInfo() {
    HomeCoach().ShowCoreLoopCard(UIController::instance->Object());
}

void TaskPanelController::Finish(const GameTask& task) {
    // When the room is not available the panel stays open and the task is untouched.
    if (!UIController::instance->CheckRoomIsAvailable(task)) return;
    UIController::instance->OnFinishTask(task);
    OnHide();
    AudioController::Instance().PlaySoundGamePlay("sfx_task_complete");
}

}  // namespace dwellmix
