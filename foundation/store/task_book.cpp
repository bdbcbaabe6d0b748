/*
 * Keeps current tasks in two forms: ids in the save, and pointers to table rows in
 * `ListGameCurrentTasks`. `StartTask` adds to both, `HandIn` removes from both, and
 * `ListCurrentTasks` rebuilds the rows from the ids. The save, the board and the table come from
 * the subclass through virtual calls.
 */
#include "foundation/store/task_book.h"

#include "foundation/ports.h"
#include "foundation/store/data_controller.h"
#include "platform/random.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

constexpr float kRemarkBoardDelay = 0.05F;

}  // namespace

ItemRecord TaskBook::GetRandomIngameItemData(std::string_view id) const {
    return PickFreeItem(Progress().IIDOnBoard, id, platform::Random());
}

const GameTask* TaskBook::GetCurrentTaskData(std::string_view id) const {
    const auto found = std::ranges::find(ListGameCurrentTasks, id, &GameTask::TaskID);
    return found == ListGameCurrentTasks.end() ? nullptr : *found;
}

bool TaskBook::TaskConditionContainItem(std::string_view itemID) const {
    return std::ranges::any_of(ListGameCurrentTasks, [&](const GameTask* task) { return task->NeedsItem(itemID); });
}

// Asking has an effect: when items were counted, the task enters or leaves the ready list
// according to the result. Otherwise that list stays as it was.
int TaskBook::IsCompleteTask(std::string_view id) {
    const GameTask* task = GetCurrentTaskData(id);
    if (!task) return 0;
    const auto progress = MeasureTask(*task, Progress().IIDOnBoard, Progress().DoneTasks, TaskLevel());
    if (progress.itemsCounted) {
        progress.ready ? AddCheckFADoneTasks(task->TaskID) : RemoveCheckFADoneTasks(task->TaskID);
    }
    return progress.value;
}

void TaskBook::AddGameDataCurrentTask(const std::string& taskID) {
    Progress().CurrentTasks.push_back(taskID);
    Report(taskID, TaskReport::Started);
}

void TaskBook::AddCheckFADoneTasks(const std::string& id) {
    // A task already listed stops here, so repeated checks report it as ready once, until
    // `RemoveCheckFADoneTasks` takes it off.
    if (!AddOnce(Progress().CheckFADoneTasks, id)) return;
    DataController::Instance().MarkChanged();
    Report(id, TaskReport::Ready);
}

void TaskBook::RemoveCheckFADoneTasks(const std::string& id) {
    if (std::erase(Progress().CheckFADoneTasks, id) > 0) DataController::Instance().MarkChanged();
}

void TaskBook::ListCurrentTasks() {
    ListGameCurrentTasks.clear();
    for (const auto& id : Progress().CurrentTasks) {
        // An id that the table lacks stays in the save but gets no row, which keeps the list free
        // of nulls.
        if (const GameTask* task = ResolveTask(id)) ListGameCurrentTasks.push_back(task);
    }
}

bool TaskBook::IsDue(const GameTask& task) const {
    return !IsDoneTask(task.TaskID) && !IsInCurrentTask(task.TaskID) && task.ArePrerequisitesDone(Progress().DoneTasks);
}

void TaskBook::StartTask(const std::string& id) {
    AddGameDataCurrentTask(id);
    if (const GameTask* task = ResolveTask(id)) ListGameCurrentTasks.push_back(task);
}

void TaskBook::HandIn(const GameTask& task) {
    for (const auto& condition : task.CompleteCondition) {
        // The number is fixed before anything is taken: with 5 needed and 3 free, `left` runs 3,
        // 2, 1.
        for (int left = std::min(condition.GetValueToInt(), CountItem(condition.Key)); left > 0; --left) {
            const ItemRecord item = GetRandomIngameItemData(condition.Key);
            if (item && TaskBoard().IsInit()) TaskBoard().DestroyItem(item);
            // The item must leave the save before the next pick, which could otherwise choose it
            // again. This happens even when no board is showing.
            std::erase(Progress().IIDOnBoard, item);
        }
    }
    std::erase_if(ListGameCurrentTasks, [&](const GameTask* current) { return current->TaskID == task.TaskID; });
    std::erase(Progress().CurrentTasks, task.TaskID);
}

// The delay belongs to `owner` but the callback uses `this`, so the book must live at least as
// long as the wait can last.
void TaskBook::RemarkBoardSoon(SceneObject& owner) const {
    tween::Delay(owner, kRemarkBoardDelay, [this] { TaskBoard().CheckItemOnBoardTask(); }).SetRealTime();
}

void TaskBook::Report(const std::string& taskID, const char* stage) const {
    Reports().TaskTracking(TrackingName(taskID), stage);
}

}  // namespace dwellmix
