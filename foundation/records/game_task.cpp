/*
 * Reads a task row's requirements and measures how near the task is to completion. `MeasureTask`
 * first turns away tasks that are done or held back, then compares each condition with the free
 * items on the board. It changes nothing, so callers measure again after the board, the done tasks
 * or the level change.
 */
#include "foundation/records/game_task.h"

#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/saturate.h"

namespace dwellmix {
namespace {

/// What a met condition weighs beyond its count.
constexpr int kMetConditionBonus = 20;

}  // namespace

bool GameTask::OpensRoom() const {
    return TaskType == TaskType::NewRoom || TaskType == TaskType::NewApartment;
}

RoomId GameTask::OpenedRoom() const {
    // A room id wins over an apartment id when the row has both.
    return RoomId::Parse(NewRoomID.empty() ? NewApartmentID : NewRoomID);
}

bool GameTask::IsStartingTask() const {
    return !UnlockRequirements.empty() && UnlockRequirements.front().Key == Requirement::Starting;
}

bool GameTask::ArePrerequisitesDone(const std::vector<std::string>& doneTasks) const {
    // Requirements of other kinds pass here, and so does an empty list.
    return std::ranges::all_of(UnlockRequirements, [&](const KeyValue& requirement) {
        return requirement.Key != Requirement::Task || Contains(doneTasks, requirement.Value);
    });
}

int GameTask::MinimumLevel() const {
    int level = 0;
    for (const auto& requirement : UnlockRequirements) {
        if (requirement.Key == Requirement::Level) level = std::max(level, requirement.GetValueToInt());
    }
    return level;
}

bool GameTask::NeedsItem(std::string_view itemID) const {
    return FindBy(CompleteCondition, &KeyValue::Key, itemID) != nullptr;
}

TaskProgress MeasureTask(const GameTask& task, const ItemRecords& board, const std::vector<std::string>& doneTasks,
                         int level) {
    if (Contains(doneTasks, task.TaskID)) return {};
    // Only tasks that open a room are held back here; other types are measured whatever their
    // requirements say.
    if (task.OpensRoom() && (!task.ArePrerequisitesDone(doneTasks) || task.MinimumLevel() > level)) return {};

    TaskProgress progress{.itemsCounted = !task.CompleteCondition.empty(), .ready = true};
    for (const auto& condition : task.CompleteCondition) {
        const int have = CountFreeItems(board, condition.Key);
        const int need = condition.GetValueToInt();
        progress.ready = progress.ready && have >= need;
        // Holding 3 of 3 and 2 of 5 scores 23 + 2 = 25.
        progress.value = SaturatingAdd(progress.value, have < need ? have : need + kMetConditionBonus);
    }
    // A task without conditions also lands here, since `ready` starts true.
    if (progress.ready) progress.value = kTaskReady;
    return progress;
}

}  // namespace dwellmix
