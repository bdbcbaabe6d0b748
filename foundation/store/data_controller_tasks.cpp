// The data controller's task chain: which tasks are current, and what finishing one does to the save.
#include "foundation/ports.h"
#include "foundation/records/task_milestones.h"
#include "foundation/startup/firebase_service_controller.h"
#include "foundation/store/data_controller.h"
#include "foundation/store/player_classify_controller.h"
#include "foundation/store/stored_progress.h"

namespace dwellmix {
namespace {

using Gateway = FirebaseServiceController;

/// The first tasks each restock this producer a little, so that a new player never has to wait for it.
constexpr std::string_view kRestockingTasks[] = {Milestone::FirstTask, Milestone::LevelPanel, Milestone::ThirdTask};
constexpr std::string_view kFirstProducer = "1_2_4";
constexpr int kRestockedDrops = 2;

// The number goes back to text so that both counts below key their maps alike.
std::string ApartmentOf(const std::string& taskID) {
    return std::to_string(TaskId::Parse(taskID).apartment);
}

}  // namespace

IBoardInPlay& DataController::TaskBoard() const {
    return MainBoard();
}

// Rebuilds the rows from the ids in the save and starts nothing new, unlike `ReCheckGameTask`.
void DataController::ReSetListGameCurrentTasks() {
    ListCurrentTasks();
    CheckCanDropBubble();
}

// Goes over the whole task table, not just the followers of one task. `IsDue` turns away tasks
// that are done or current, so running it again starts nothing twice.
void DataController::ReCheckGameTask() {
    for (const GameTask& task : ListGameTasksData) {
        if (IsDue(task)) StartTask(task.TaskID);
    }
    CheckCanDropBubble();
    RemarkBoardSoon(Object());
}

// `StartTask` reaches this override through the virtual call, so a task that falls due is saved
// and tracked as well as listed.
void DataController::AddGameDataCurrentTask(const std::string& taskID) {
    TaskBook::AddGameDataCurrentTask(taskID);
    MarkChanged();
    Gateway::FASetEvent("task_start", {{"task", taskID}});
    Gateway::TrackingLevelStart(taskID);
}

void DataController::OnFinishTask(const GameTask& task) {
    const std::string& id = task.TaskID;
    // A second call for the same task would take items off the board again and count the task
    // twice.
    if (IsDoneTask(id)) return;

    HandIn(task);
    // This has to come before `ReCheckGameTask`, which judges prerequisites by `DoneTasks`.
    // Without it the followers would not start, and this task, no longer current after `HandIn`,
    // would itself fall due again.
    gameData_->DoneTasks.push_back(id);
    if (task.OpensRoom()) OpenRoomOf(task);
    ReCheckGameTask();
    TaskMarkedDone.Emit(task);
    MarkChanged();

    RemoveCheckFADoneTasks(id);
    ReportFinished(task);
    // Called for its side effect: the tier depends on `DoneTasks`, and a change of tier sets the
    // ads up again.
    PlayerClassifyController::Instance().GetPlayerClassifyLevel();
    // Null, and so no restock, for a task outside the list or when the board has no free item of
    // that id.
    if (const auto producer = Contains(kRestockingTasks, id) ? GetRandomIngameItemData(kFirstProducer) : nullptr) {
        producer->Stack = 1;
        producer->CurrentItemCandrop = kRestockedDrops;
    }
    // Emitted last, so its listeners find the producer restocked and the last played task stored,
    // which those of `TaskMarkedDone` do not.
    TaskFinished.Emit(task);
}

void DataController::OpenRoomOf(const GameTask& task) {
    const RoomId room = task.OpenedRoom();
    AddUnlockRoom(room.Text());
    AddUnlockApartment(HouseIdText(room.house));
    gameData_->RoomGiftOwed = task.TaskID;
}

void DataController::ReportFinished(const GameTask& task) const {
    const std::string& id = task.TaskID;
    Gateway::FASetEvent("task_done", {{"task", id}});
    Gateway::FASetUserProperty("task_played", id);
    // `LastPlayedTask` reads this back, and answers "0_0_0" until the first task is finished.
    platform::Prefs().SetString(kTaskPlayedKey, id);
    Gateway::TrackingLevelEnd(id);
    Report(id, TaskReport::Done);
    if (id == version.FinalTask) Gateway::FASetEvent("user_end_content", {{"task", id}});
}

// The keys are text, so the map runs "1", "10", "2".
std::map<std::string, int> DataController::CountTaskByApartment() const {
    std::map<std::string, int> counts;
    for (const GameTask& task : ListGameTasksData) ++counts[ApartmentOf(task.TaskID)];
    return counts;
}

// An apartment with nothing done has no entry here, rather than a 0.
std::map<std::string, int> DataController::CountTaskInGameByApartment() const {
    std::map<std::string, int> counts;
    for (const auto& id : gameData_->DoneTasks) ++counts[ApartmentOf(id)];
    return counts;
}

}  // namespace dwellmix
