// A row of a task table, and the rules that the home game and the events judge it by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/ids.h"
#include "foundation/records/ingame_item_data.h"

namespace dwellmix {

/// Every other value is a furniture task.
enum class TaskType { NewRoom = 4, NewApartment = 5, Repeatable = 7 };

/// The keys of `GameTask::UnlockRequirements`.
namespace Requirement {
inline constexpr std::string_view Starting = "0";
inline constexpr std::string_view Task = "1";
inline constexpr std::string_view Level = "2";
}  // namespace Requirement

/// The completion value of a task that can be finished.
inline constexpr int kTaskReady = 999;

struct GameTask {
    std::string TaskID;
    dwellmix::TaskType TaskType{};
    KeyValues UnlockRequirements;
    /// Item ids and how many of each.
    KeyValues CompleteCondition;
    /// The slot and style that it unlocks: see `FurnitureId`.
    std::string FunitureID;
    /// Item ids and how many times each is paid.
    KeyValues Rewards;
    /// A room bundle to fetch in the background once the task is finished.
    std::string Bundle;
    std::string NewRoomID;
    std::string NewApartmentID;
    /// Event tasks that become current when this one is finished.
    std::vector<std::string> TaskUnlock;

    /// A new-room or new-apartment task.
    bool OpensRoom() const;
    /// The room that such a task opens: for a new apartment, its room 0.
    RoomId OpenedRoom() const;
    bool IsStartingTask() const;
    bool ArePrerequisitesDone(const std::vector<std::string>& doneTasks) const;
    /// 0 when it asks for no level.
    int MinimumLevel() const;
    bool NeedsItem(std::string_view itemID) const;
    void Fields(JsonFields& field);
};

struct TaskProgress {
    /// `kTaskReady`, or a score by which the tasks that are nearest to ready sort first.
    int value = 0;
    /// Whether the board was looked at: it is not for a task that is held back or needs no items.
    bool itemsCounted = false;
    bool ready = false;
};

TaskProgress MeasureTask(const GameTask& task, const ItemRecords& board, const std::vector<std::string>& doneTasks,
                         int level);

}  // namespace dwellmix
