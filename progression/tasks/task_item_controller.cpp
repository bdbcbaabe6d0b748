/*
 * Fills one row for either of two kinds of task: one that furnishes a piece, or one that opens a
 * room or an apartment. Both leave a TaskStatus for the list to sort by, and the buttons pass the
 * player on to the panel or to the board.
 */
#include "progression/tasks/task_item_controller.h"

#include "decoration/room_pictures.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/ui_controller.h"
#include "progression/tasks/task_panel_controller.h"

namespace dwellmix {

void TaskItemController::SetUpData(const GameTask& task) {
    gameTask = &task;
    // ShowFurnitureTask switches this back on, so a room's task is left with the details hidden.
    goType1->SetActive(false);
    goType4_5->SetActive(task.OpensRoom());
    if (task.OpensRoom()) return ShowRoomTask();

    const FurnitureId furniture = FurnitureId::Parse(task.FunitureID);
    ShowPlace(furniture.room.Text());
    txtFurnitureName->SetKey("NAME_" + furniture.slot);
    TaskStatus = ShowFurnitureTask(*RoomIcon);
}

void TaskItemController::ShowPlace(const std::string& id) {
    HouseIcon->sprite = PlacePicture(id);
    txtPlaceName->SetKey("NAME_" + id);
}

void TaskItemController::ShowRoomTask() {
    const bool newRoom = !gameTask->NewRoomID.empty();
    const int need = gameTask->MinimumLevel();
    const bool ready = DataController::Instance().Level() >= need;
    // A new room wins over a new apartment; with neither, the place stays as it was.
    if (newRoom || !gameTask->NewApartmentID.empty())
        ShowPlace(newRoom ? gameTask->NewRoomID : gameTask->NewApartmentID);
    if (ready) {
        txtTaskDes->SetKey(newRoom ? "txt_Task_NewRoom_des" : "txt_Task_NewApartment_des");
    } else {
        txtTaskDes->SetKey(
            newRoom ? "txt_Task_NewRoom_Not_Enough_Level_des" : "txt_Task_NewApartment_Not_Enough_Level_des", need);
    }
    ShowReady(ready);
    BtnGo->SetActive(!ready);
    // Readiness comes from the player's level here, but is put in the same values as a furniture
    // task's, so both sort together.
    TaskStatus = ready ? kTaskReady : 0;
}

// Asks the data afresh, whereas TaskStatus keeps the answer from when the row was filled.
int TaskItemController::IsCompleteTask() const {
    return DataController::Instance().IsCompleteTask(gameTask->TaskID);
}

void TaskItemController::OnBtnFinishClick() {
    UIController::instance->TaskPanelController->Finish(*gameTask);
}

void TaskItemController::OnBtnGoClick() {
    UIController::instance->OnBtnPlayClick();
    UIController::instance->TaskPanelController->OnHide();
}

}  // namespace dwellmix
