// The list of current tasks. Open or not, it also keeps the HUD's badges and the room's design button up to date.
#pragma once

#include "progression/tasks/task_item_controller.h"
#include "progression/tasks/task_list.h"

namespace dwellmix {

class DesignButtonController;

class TaskPanelController : public TaskList<TaskItemController> {
public:
    Template pfEndTask;
    Template pfDesignBtn;
    Ref<DesignButtonController> designBtn;

    void OnShow();
    void OnHide();
    void SetUpData();
    void CheckNotification() override;
    /// On the furniture of the first ready task of the room, or else of its first task.
    void DisplayDesignBtn();
    /// Whether any row's task is ready.
    bool CheckActiveNoti() const { return CountReadyTasks() > 0; }
    void OnChangeFurnitureDesignBtn(bool active);
    void OnClickInfo();
    /// Unless its room is out of reach: finishes the task and closes the panel.
    void Finish(const GameTask& task);

private:
    Ref<SceneObject> goEndTask;
};

}  // namespace dwellmix
