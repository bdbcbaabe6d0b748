// One row of the task panel.
#pragma once

#include "progression/tasks/task_card.h"

namespace dwellmix {

class Text;

class TaskItemController : public HomeTaskCard {
public:
    Ref<Text> txtTaskDes;
    Ref<Text> txtPlaceName;
    Ref<Text> txtFurnitureName;
    Ref<SceneObject> goType4_5;
    Ref<Image> HouseIcon;
    Ref<Image> RoomIcon;
    /// What the rows are sorted by: the completion value when the row was filled.
    int TaskStatus = 0;

    void SetUpData(const GameTask& task);
    int IsCompleteTask() const;
    void OnBtnFinishClick();
    void OnBtnGoClick();

private:
    void ShowPlace(const std::string& id);
    void ShowRoomTask();
};

}  // namespace dwellmix
