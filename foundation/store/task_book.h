// The bookkeeping of tasks that the home game and the events share, each over its own board and task table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/game_data_event.h"
#include "foundation/records/game_task.h"
#include "foundation/toolkit/lists.h"

namespace dwellmix {

class IBoardInPlay;
class SceneObject;

class TaskBook {
public:
    virtual ~TaskBook() = default;

    /// The rows of the current tasks, in the order in which they became current. None is null.
    std::vector<const GameTask*> ListGameCurrentTasks;

    // The board, where only free items count

    bool HasItem(std::string_view id) const { return CountItem(id) > 0; }
    int CountItem(std::string_view id) const { return CountFreeItems(Progress().IIDOnBoard, id); }
    ItemRecord GetRandomIngameItemData(std::string_view id) const;

    // Tasks

    const GameTask* GetCurrentTaskData(std::string_view id) const;
    bool IsDoneTask(std::string_view id) const { return Contains(Progress().DoneTasks, id); }
    bool IsInCurrentTask(std::string_view id) const { return Contains(Progress().CurrentTasks, id); }
    /// Whether the task has been reported as ready.
    bool IsFADoneTask(std::string_view id) const { return Contains(Progress().CheckFADoneTasks, id); }
    bool TaskConditionContainItem(std::string_view itemID) const;
    /// `kTaskReady`, or a lower score of progress; 0 unless current. Reports each turn from short to ready.
    int IsCompleteTask(std::string_view id);

    virtual void AddGameDataCurrentTask(const std::string& taskID);
    /// Each marks the save when it changes the list: a board or a panel may find a task ready, or no longer ready, in
    /// a frame in which nothing else changed.
    void AddCheckFADoneTasks(const std::string& id);
    void RemoveCheckFADoneTasks(const std::string& id);

protected:
    virtual BoardSave& Progress() const = 0;
    /// What a task's minimum level is compared with.
    virtual int TaskLevel() const = 0;
    /// The board that shows `Progress`, or nobody.
    virtual IBoardInPlay& TaskBoard() const = 0;
    /// The row that a current task is judged by; null when the table lacks it.
    virtual const GameTask* ResolveTask(std::string_view id) = 0;
    /// The task's name on the log server.
    virtual std::string TrackingName(const std::string& taskID) const = 0;

    /// Fills `ListGameCurrentTasks` from the save.
    void ListCurrentTasks();
    /// Neither done nor current, and its prerequisites are done.
    bool IsDue(const GameTask& task) const;
    void StartTask(const std::string& id);
    /// Takes the task's items off the board, and the task off the current ones.
    void HandIn(const GameTask& task);
    /// Has the board mark what the current tasks need, unless `owner` goes first.
    void RemarkBoardSoon(SceneObject& owner) const;
    void Report(const std::string& taskID, const char* stage) const;
};

}  // namespace dwellmix
