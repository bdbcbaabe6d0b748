// The list of current tasks. Open or not, it also keeps the HUD's badges and the room's design button up to date.
#pragma once

#include <string_view>
#include <vector>

#include "board/ports.h"
#include "platform/scene/instantiate.h"

namespace dwellmix {

class AnimatedPopup;
class DesignButtonController;
class ScrollView;
class TaskItemController;
struct GameTask;

class TaskPanelController : public Component, public ITaskBadge {
public:
    Template pfTaskItem;
    Template pfEndTask;
    Template pfDesignBtn;
    Ref<ScrollView> TaskContent;
    /// In display order.
    std::vector<Ref<TaskItemController>> taskItemControllers;
    Ref<AnimatedPopup> view;
    /// Badges, each with a text below it for the count.
    std::vector<Ref<SceneObject>> Notification;
    Ref<DesignButtonController> designBtn;

    void OnShow();
    void OnHide();
    bool IsShown() const { return Object().IsActive(); }
    void SetUpData();
    void CheckNotification() override;
    /// On the furniture of the first ready task of the room, or else of its first task.
    void DisplayDesignBtn();
    /// Null when the task has no row.
    TaskItemController* GetTaskItemController(std::string_view TaskID) const;
    /// Whether any row's task is ready.
    bool CheckActiveNoti() const { return CountReadyTasks() > 0; }
    void OnChangeFurnitureDesignBtn(bool active);
    void OnClickInfo();
    /// For developers: finishes the first current task, ready or not.
    void OnClickCheatTask();
    /// Unless its room is out of reach: finishes the task and closes the panel.
    void Finish(const GameTask& task);

private:
    int CountReadyTasks() const;
    void ReorderTaskPos();
    void ActiveNotification(bool active, int notiAmount);

    Ref<SceneObject> goEndTask;
};

}  // namespace dwellmix
