/*
 * Opens a panel for one furniture task and lets the player finish it or go and play for it.
 * `DesignButtonController` looks the task up by its index and creates the panel, whose buttons
 * pass the work to `UIController` and then discard the panel.
 */
#include "progression/tasks/design_panel_controller.h"

#include "decoration/deco_controller.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/ui_controller.h"

namespace dwellmix {
namespace {

constexpr float kHideSeconds = 0.15F;

}  // namespace

void DesignButtonController::OnClickDesignBtn() {
    // An index with no task behind it yields null, and no panel opens.
    const GameTask* task = AtOrEmpty(DataController::Instance().ListGameCurrentTasks, TaskIndex);
    if (task)
        Instantiate(designPanel, *DecoController::Instance()->Canvas).Get<DesignPanelController>()->SetUpData(*task);
}

void DesignPanelController::SetUpData(const GameTask& task) {
    // Kept as a pointer, not a copy, so the task must outlive the panel.
    gameTask = &task;
    view->Show();
    txtFurnitureName->SetKey("NAME_" + FurnitureId::Parse(task.FunitureID).slot);
    ShowFurnitureTask(*FurnitureIcon);
}

bool DesignPanelController::IsCompleteTask() const {
    return DataController::Instance().IsCompleteTask(gameTask->TaskID) == kTaskReady;
}

void DesignPanelController::OnBtnFinishClick() {
    // If the room is not available, the panel stays open and the task is untouched.
    if (!view->IsOpen() || !UIController::instance->CheckRoomIsAvailable(*gameTask)) return;
    UIController::instance->OnFinishTask(*gameTask);
    OnHide();
    AudioController::Instance().PlaySoundGamePlay("sfx_item_confirm");
}

void DesignPanelController::OnBtnGoClick() {
    if (!view->IsOpen()) return;
    UIController::instance->OnBtnPlayClick();
    OnHide();
}

void DesignPanelController::OnHide() {
    view->Discard(kHideSeconds);
}

}  // namespace dwellmix
