// The data controller's task chain: which tasks are current, and what finishing one does to the save.
#include "foundation/ports.h"
#include "foundation/records/task_milestones.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/store/stored_progress.h"
#include "platform/scene/tween.h"

namespace dwellmix {
namespace {

using Gateway = FirebaseServiceController;

constexpr float kRemarkBoardDelay = 0.05F;

/// The first tasks each restock this producer a little, so that a new player never has to wait for it.
constexpr std::string_view kRestockingTasks[] = {Milestone::FirstTask, Milestone::LevelPanel, Milestone::ThirdTask};
constexpr std::string_view kFirstProducer = "1_2_4";
constexpr int kRestockedDrops = 2;

void Report(const std::string& taskID, const char* stage) {
    Reports().TaskTracking("ta_" + taskID, stage);
}

std::string ApartmentOf(const std::string& taskID) {
    return std::to_string(TaskId::Parse(taskID).apartment);
}

}  // namespace

const GameTask* DataController::GetCurrentTaskData(std::string_view id) const {
    const auto found = std::ranges::find(ListGameCurrentTasks, id, &GameTask::TaskID);
    return found == ListGameCurrentTasks.end() ? nullptr : *found;
}

bool DataController::TaskConditionContainItem(std::string_view itemID) const {
    return std::ranges::any_of(ListGameCurrentTasks, [&](const GameTask* task) { return task->NeedsItem(itemID); });
}

int DataController::IsCompleteTask(std::string_view id) {
    const GameTask* task = GetCurrentTaskData(id);
    if (!task) return 0;
    const auto progress = MeasureTask(*task, gameData_->IIDOnBoard, gameData_->DoneTasks, Level());
    if (progress.itemsCounted) {
        progress.ready ? AddCheckFADoneTasks(task->TaskID) : RemoveCheckFADoneTasks(task->TaskID);
    }
    return progress.value;
}

void DataController::ReSetListGameCurrentTasks() {
    ListGameCurrentTasks.clear();
    for (const auto& id : gameData_->CurrentTasks) {
        if (const GameTask* task = GetGameTaskData(id)) ListGameCurrentTasks.push_back(task);
    }
    CheckCanDropBubble();
}

void DataController::ReCheckGameTask() {
    for (const GameTask& task : ListGameTasksData) {
        if (IsDoneTask(task.TaskID) || IsInCurrentTask(task.TaskID)) continue;
        if (!task.ArePrerequisitesDone(gameData_->DoneTasks)) continue;
        AddGameDataCurrentTask(task.TaskID);
        ListGameCurrentTasks.push_back(&task);
    }
    CheckCanDropBubble();
    tween::Delay(Object(), kRemarkBoardDelay, [] { MainBoard().CheckItemOnBoardTask(); }).SetRealTime();
}

void DataController::AddGameDataCurrentTask(const std::string& taskID) {
    gameData_->CurrentTasks.push_back(taskID);
    Report(taskID, TaskReport::Started);
    Gateway::FASetEvent("task_start", {{"task", taskID}});
    Gateway::TrackingLevelStart(taskID);
}

void DataController::AddCheckFADoneTasks(const std::string& id) {
    if (AddOnce(gameData_->CheckFADoneTasks, id)) Report(id, TaskReport::Ready);
}

void DataController::OnFinishTask(const GameTask& task) {
    const std::string& id = task.TaskID;
    if (IsDoneTask(id)) return;

    TakeItemsFor(task);
    std::erase_if(ListGameCurrentTasks, [&](const GameTask* current) { return current->TaskID == id; });
    std::erase(gameData_->CurrentTasks, id);
    gameData_->DoneTasks.push_back(id);
    ReCheckGameTask();
    TaskMarkedDone.Emit(task);
    SaveData(false);

    RemoveCheckFADoneTasks(id);
    ReportFinished(task);
    PlayerClassifyController::Instance().GetPlayerClassifyLevel();
    if (const auto producer = Contains(kRestockingTasks, id) ? GetRandomIngameItemData(kFirstProducer) : nullptr) {
        producer->Stack = 1;
        producer->CurrentItemCandrop = kRestockedDrops;
    }
    TaskFinished.Emit(task);
}

void DataController::TakeItemsFor(const GameTask& task) {
    for (const auto& condition : task.CompleteCondition) {
        for (int left = std::min(condition.GetValueToInt(), CountItem(condition.Key)); left > 0; --left) {
            const ItemRecord item = GetRandomIngameItemData(condition.Key);
            if (item && MainBoard().IsInit()) MainBoard().DestroyItem(item);
            std::erase(gameData_->IIDOnBoard, item);
        }
    }
}

void DataController::ReportFinished(const GameTask& task) const {
    const std::string& id = task.TaskID;
    Gateway::FASetEvent("task_done", {{"task", id}});
    Gateway::FASetUserProperty("task_played", id);
    platform::Prefs().SetString(kTaskPlayedKey, id);
    Gateway::TrackingLevelEnd(id);
    Report(id, TaskReport::Done);
    if (id == version.FinalTask) Gateway::FASetEvent("user_end_content", {{"task", id}});
}

std::map<std::string, int> DataController::CountTaskByApartment() const {
    std::map<std::string, int> counts;
    for (const GameTask& task : ListGameTasksData) ++counts[ApartmentOf(task.TaskID)];
    return counts;
}

std::map<std::string, int> DataController::CountTaskInGameByApartment() const {
    std::map<std::string, int> counts;
    for (const auto& id : gameData_->DoneTasks) ++counts[ApartmentOf(id)];
    return counts;
}

}  // namespace dwellmix
