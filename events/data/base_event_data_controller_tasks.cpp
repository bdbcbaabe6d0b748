// Where an event's tasks differ from those at home: choices of items, repeatable tasks, and what is reported.
#include "events/data/base_event_data_controller.h"
#include "events/data/event_rules.h"
#include "events/ports.h"
#include "foundation/ports.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/random.h"

namespace dwellmix {

using Gateway = FirebaseServiceController;

// A saved choice comes first. Without one, conditions are drawn and saved, so that later calls
// return the same items. If the draw is empty too, the task offers no choice and the table row
// itself is returned.
const GameTask* BaseEventDataController::GetGameTaskData(std::string_view id) {
    const GameTask* row = ListGameEventTasksData.Find(id);
    if (!row) return nullptr;
    auto picks = GetItemRandomConditionTask(id);
    if (picks.empty()) {
        picks = DrawConditions(*row, platform::Random());
        if (picks.empty()) return row;
        GameDataEvent->AddItemRandomConditionTask({row->TaskID, picks});
    }
    // The choice goes into a copy, which leaves the table row untouched for the next draw. The
    // copy is made once per id and stays at the same address while others are added to the map,
    // but its conditions are overwritten on each call.
    GameTask& chosen = chosenTasks_.try_emplace(row->TaskID, *row).first->second;
    chosen.CompleteCondition = std::move(picks);
    return &chosen;
}

KeyValues BaseEventDataController::GetItemRandomConditionTask(std::string_view taskID) const {
    return GameDataEvent->GetItemRandomConditionTask(taskID);
}

std::string BaseEventDataController::GetCurrentTopTask() const {
    return GameDataEvent->CurrentTasks.empty() ? "no_task" : GameDataEvent->CurrentTasks.front();
}

void BaseEventDataController::ReCheckGameTask() {
    for (const GameTask& task : ListGameEventTasksData) {
        // Tasks without prerequisites are passed over as well. Begin starts those that are marked
        // as starting tasks.
        const bool comesByItself = task.TaskType != TaskType::Repeatable && !task.UnlockRequirements.empty();
        if (comesByItself && IsDue(task)) StartTask(task.TaskID);
    }
    RemarkBoardSoon(Object());
}

void BaseEventDataController::AddGameDataCurrentTask(const std::string& taskID) {
    TaskBook::AddGameDataCurrentTask(taskID);
    Gateway::FASetUserProperty("task_played", TrackingName(taskID));
    Gateway::TrackingLevelStart(taskID);
}

void BaseEventDataController::OnFinishTask(const GameTask& gameTask) {
    const std::string& id = gameTask.TaskID;
    // Besides refusing an unfinished task, this protects the lookup below, whose result is
    // dereferenced without a check.
    if (IsCompleteTask(id) != kTaskReady) return;

    HandIn(*GetCurrentTaskData(id));
    if (gameTask.TaskType != TaskType::Repeatable) GameDataEvent->DoneTasks.push_back(id);
    // Before the task can come round again, and before the save, so that its next turn draws afresh.
    GameDataEvent->RemoveItemRandomConditionTask(id);
    for (const auto& next : gameTask.TaskUnlock) {
        // A task that is already running is skipped, so that one unlocked by several tasks does
        // not start twice.
        if (!IsInCurrentTask(next)) StartTask(next);
    }
    // The finished task must already be in DoneTasks here, or those that wait for it would not yet
    // be due.
    ReCheckGameTask();
    DataController::Instance().MarkChanged();

    RemoveCheckFADoneTasks(id);
    Gateway::FASetUserProperty("PlayerTaskEvent", Gateway::ConvertTaskID2Number(id));
    Report(id, TaskReport::Done);
    Gateway::TrackingLevelEnd(id);
    EventHud().SpawnTaskReward(gameTask);
}

}  // namespace dwellmix
