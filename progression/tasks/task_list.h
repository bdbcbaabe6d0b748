// What the task panels of the home screen and of the events share: their rows, and the badges that count the ready.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "board/ports.h"
#include "foundation/records/game_task.h"
#include "foundation/widgets/animated_popup.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/widgets/scroll_view.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

/// A `Row` has `SetUpData(task)`, `IsCompleteTask()`, `gameTask` and `TaskStatus`.
template <class Row>
class TaskList : public Component, public ITaskBadge {
public:
    Template pfTaskItem;
    Ref<ScrollView> TaskContent;
    /// In display order.
    std::vector<Ref<Row>> taskItemControllers;
    Ref<AnimatedPopup> view;
    /// Badges, each with a text below it for the count.
    std::vector<Ref<SceneObject>> Notification;

    bool IsShown() const { return Object().IsActive(); }

    /// Null when the task has no row.
    Row* GetTaskItemController(std::string_view TaskID) const {
        for (const auto& row : taskItemControllers) {
            if (row->gameTask->TaskID == TaskID) return row;
        }
        return nullptr;
    }

protected:
    void RebuildRows(const std::vector<const GameTask*>& tasks) {
        for (const auto& row : taskItemControllers) row->Object().Destroy();
        taskItemControllers.clear();
        for (const GameTask* task : tasks) {
            SceneObject& object = Instantiate(pfTaskItem, TaskContent->Content());
            object.name = "Task_" + task->TaskID;
            taskItemControllers.emplace_back(object.Get<Row>())->SetUpData(*task);
        }
        TaskContent->SetOffset(0);
        CheckNotification();
        ReorderTaskPos();
    }

    int CountReadyTasks() const {
        return int(
            std::ranges::count(taskItemControllers, kTaskReady, [](const auto& row) { return row->IsCompleteTask(); }));
    }

    void ActiveNotification(bool active, int notiAmount) {
        for (const Ref<SceneObject>& badge : Notification) {
            badge->SetActive(active);
            badge->GetInChildren<Text>()->SetText(std::to_string(notiAmount));
        }
    }

private:
    void ReorderTaskPos() {
        std::ranges::stable_sort(taskItemControllers, std::greater{}, [](const auto& row) { return row->TaskStatus; });
        for (const auto& row : taskItemControllers) row->Object().BringToFront();
    }
};

}  // namespace dwellmix
