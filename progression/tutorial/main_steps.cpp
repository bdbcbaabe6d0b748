/*
 * Describes the steps of the beginner's tutorial as data: when a step may come, what it lights up,
 * what a tap does and when it counts as completed. MainChain lists the steps that are offered in
 * sequence, while the functions after it give single steps or short series linked through `then`.
 * Conditions and spots are functions, so they look at the game when they are asked, not when the
 * step is made. Steps linked by pointer are static, which keeps their addresses valid.
 */
#include "progression/tutorial/main_steps.h"

#include "board/board_milestones.h"
#include "board/game_play_controller.h"
#include "board/holder.h"
#include "board/info/info_detail_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/item.h"
#include "board/item_in_queue_controller.h"
#include "decoration/deco_controller.h"
#include "decoration/room/deco_room_controller.h"
#include "decoration/room/item_deco_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/records/game_task.h"
#include "foundation/records/task_milestones.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/widgets/text.h"
#include "progression/hud/ui_controller.h"
#include "progression/level/panel_level_controller.h"
#include "progression/tasks/design_panel_controller.h"
#include "progression/tasks/task_item_controller.h"
#include "progression/tasks/task_panel_controller.h"
#include "progression/tutorial/tutorial_templates.h"

namespace dwellmix {
namespace {

constexpr char kToolbox[] = "1_2_4";
constexpr char kHammer[] = "3_1_3";
constexpr char kBrownChest[] = "23_6_1";
constexpr char kBlueChest[] = "24_6_1";
constexpr char kTimeSkip[] = "27_4_1";
constexpr char kFirstRoomTask[] = "0_4_1";
/// "Lovely!": said of the piece that the first task has just built.
constexpr char kPraise[] = "Tut0007_3";

constexpr float kPanelSeconds = 0.3F;
constexpr float kLandingSeconds = 0.55F;
/// A new piece of furniture is seen undimmed for this long.
constexpr float kAdmiringSeconds = 1.4F;

DataController& Data() {
    return DataController::Instance();
}
GamePlayController& Board() {
    return GamePlayController::Instance();
}
InfoDetailController& InfoBar() {
    return *Board().InfoDetailController;
}
UIController& Home() {
    return *UIController::instance;
}
TaskPanelController& Tasks() {
    return *Home().TaskPanelController;
}

// Whatever is not play on the board counts as home, so this stays true while a popup covers the
// home screen.
bool IsAtHome() {
    return !Board().IsInGamePlay();
}

/// A spotlight is of no use on something that a popup hides.
bool IsBoardInView() {
    return Board().IsInGamePlay() && IsScreenClear();
}

IItem* FreeItem(const char* id) {
    return Board().GetItemControllerByItemID(id);
}

// A brown chest is preferred when both kinds are on the board. The lookup is repeated by the
// condition, the spot and the tap, so they agree as long as the board does not change in between.
IItem* Chest() {
    IItem* brown = FreeItem(kBrownChest);
    return brown ? brown : FreeItem(kBlueChest);
}

// The same item ID also occurs outside a bubble, so the status decides. Answers null when no such
// bubble is on the board.
IItem* Bubble() {
    for (IItem* item : Board().ItemControllers) {
        const ItemRecord record = item->GetIngameItemData();
        if (record->ID == kTimeSkip && record->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE) return item;
    }
    return nullptr;
}

// Gives the cell under the item and not the item itself. Null passes through, so a lookup that
// finds nothing gives a step no spot.
SceneObject* CellOf(const IItem* item) {
    return item ? &Board().GetItemHolder(*item->GetIngameItemData()->Point)->GetTransform() : nullptr;
}

// Tolerates null, because the item may have gone between the moment it was lit up and the tap.
void Select(IItem* item) {
    if (item) item->OnSelectItem(false);
}

// Turns a hidden object into null as well, so callers have one test for "nothing to point at".
SceneObject* IfShown(SceneObject* object) {
    return object && object->IsActiveInScene() ? object : nullptr;
}

SceneObject* QueueButton() {
    return Board().goInQueue ? &Board().goInQueue->Object() : nullptr;
}

// Looks at the item on the queue's button, not at the rest of the queue.
bool IsBrownChestQueued() {
    return Board().goInQueue && Board().goInQueue->iid->ID == kBrownChest;
}

void PressQueueButton() {
    // The button of a reward that is still in flight has not been made yet.
    Board().InitInQueueItem();
    if (Board().goInQueue) Board().goInQueue->OnClick();
}

// Home and board have a task button each; this picks the one of the screen that the player is on.
SceneObject* TaskButton() {
    return IsAtHome() ? Home().goBtnTask : Board().goBtnTask;
}

// Null while the panel has no row for the task, for example before its rows were built.
TaskItemController* RoomTaskRow() {
    return Tasks().GetTaskItemController(kFirstRoomTask);
}

/// The task panel offers Finish only for a task that is ready, which a room's task is once its level is reached.
SceneObject* RoomTaskFinish() {
    return RoomTaskRow() ? IfShown(RoomTaskRow()->BtnFinish) : nullptr;
}

// A task that has left the current list no longer counts as ready, whatever its completion value
// says.
bool IsRoomTaskReady() {
    return Data().IsInCurrentTask(kFirstRoomTask) && Data().IsCompleteTask(kFirstRoomTask) == kTaskReady;
}

bool IsLevelPanelOpen() {
    return Home().PanelLevelController->view->IsOpen();
}

bool IsLevelUpOffered() {
    return IfShown(Home().PanelLevelController->BtnLevelUp) != nullptr;
}

/// The level with its bar, and the energy, coins and gems, each with its "+".
std::vector<Spot> HudCounters() {
    // The labels sit deep inside their counters, so the spots climb to the parent that holds the
    // whole group: two levels up for the level, one for the others.
    return {[] { return Home().txtLevel->Object().Parent()->Parent(); }, [] { return Home().goEnergy->Parent(); },
            [] { return Home().goCoin->Parent(); }, [] { return Home().goGem->Parent(); }};
}

/// The picture of the piece that a task furnishes.
Spot PieceOf(std::string_view taskId) {
    // The ID is kept as a view, so its text must outlive the spot. A missing task, room, slot or
    // picture gives null, as when the room on screen is another one.
    return [taskId]() -> SceneObject* {
        const GameTask* task = Data().GetGameTaskData(taskId);
        const DecoController* deco = DecoController::Instance();
        if (!task || !deco || !deco->dcr) return nullptr;
        const ItemDecoController* slot =
            deco->dcr->GetItemDecoControllerByID(FurnitureId::Parse(task->FunitureID).slot);
        return slot && slot->ImgItem ? &slot->ImgItem->Object() : nullptr;
    };
}

// Either an event that is running or the time stamp of a reward already received is enough.
bool HasTriedAnEvent() {
    const GameData& save = Data().GetGameData();
    return save.CurrentGameEvent || save.EventRecieveRewardTimeStamp > 0;
}

/// One of the first three merges, whose lesson stays in hand after it: a merge that makes an item that a later step
/// teaches then brings that step.
TutorialStep FirstMerge(std::string id, Template overlay, std::string text, Point from, Point onto) {
    TutorialStep step = MergeStep(std::move(id), std::move(overlay), std::move(text), from, onto);
    step.keepsLesson = true;
    return step;
}

// Follows the chain's step of the same ID, which selects the chest and has Never for its
// completion. This one presses the button in the info bar, and is moot when that button is not
// shown.
const TutorialStep& OpenChestStep() {
    static const TutorialStep step{.id = "0011",
                                   .overlay = GetMergeTutorialCanvas(112),
                                   .text = {"Tut0011_2"},
                                   .when = [] { return Chest() != nullptr; },
                                   .isMoot = [] { return !IfShown(InfoBar().BtnOpenChest); },
                                   .spot = [] { return IfShown(InfoBar().BtnOpenChest); },
                                   .tap = [] { InfoBar().OnBtnBtnOpenChestClick(); }};
    return step;
}

// Used in two places: as an entry of the main chain and as the end of the bubble's series. It has
// no tap of its own and merely lights up the item's cell.
const TutorialStep& TimeSkipStep() {
    static const TutorialStep step{.id = MainStep::TimeSkip,
                                   .overlay = GetMergeTutorialCanvas(13),
                                   .text = {"Tut0013_1"},
                                   .when = [] { return FreeItem(kTimeSkip) && IsBoardInView(); },
                                   .spot = [] { return CellOf(FreeItem(kTimeSkip)); }};
    return step;
}

}  // namespace

// The condition of DeskStep: the first task is not done yet, but the data already answers yes for
// its milestone.
bool IsFirstTaskWaiting() {
    return !ResourceHelper::IsDoneTask0_1_1() && Data().IsFADoneTask(Milestone::FirstTask);
}

// Built on the first call and kept for the rest of the run; later calls answer the same list. Two
// entries bear the ID 0020. One lights up the task button, opens the list and never completes. The
// other needs the list open with Finish shown, and completes once the task has left the current
// ones. They belong together, so change them together.
const std::vector<TutorialStep>& MainChain() {
    // The opening moves depend on each other's cells. The first merge goes from 2,4 onto 3,4, the
    // second takes 3,4 onto 4,4 and the third 4,4 onto 2,5, where both drop steps then act. Moving
    // one cell means moving its neighbours in the list. The hammer's step also passes its
    // condition once task 0_1_1 is done, so that it can be found moot even with no hammer on the
    // board.
    static const std::vector<TutorialStep> chain{
        FirstMerge("0003", GetMergeTutorialCanvas(1), "Tut0003_1", {2, 4}, {3, 4}),
        FirstMerge("0004", GetMergeTutorialCanvas(2), "Tut0004_1", {3, 4}, {4, 4}),
        FirstMerge("0005", GetMergeTutorialCanvas(3), "Tut0005_1", {4, 4}, {2, 5}),
        DropStep("0006", GetMergeTutorialCanvas(4), "Tut0006_1", {2, 5}),
        DropStep("0006_1", GetMergeTutorialCanvas(4), "Tut0006_1", {2, 5}),
        MergeStep("0006_2", GetMergeTutorialCanvas(62), "Tut0006_2", {3, 4}, {3, 3}),
        MergeStep("0006_3", GetMergeTutorialCanvas(63), "Tut0006_3", {3, 3}, {4, 5}),
        {.id = std::string(BoardStep::MergeHints),
         .overlay = GetMergeTutorialCanvas(5),
         .text = {"Tut0007_1"},
         .when = [] { return ResourceHelper::IsDoneTask0_1_1() || (FreeItem(kHammer) && IsBoardInView()); },
         .isMoot = ResourceHelper::IsDoneTask0_1_1,
         .spot = [] { return CellOf(FreeItem(kHammer)); },
         .lesson = std::string(BoardStep::MergeHints),
         .tap = [] { Home().OnBtnBack2DecorClick(); }},
        {.id = std::string(BoardStep::ProducerHand),
         .overlay = GetMergeTutorialCanvas(10),
         .text = {"Tut0007_1_1"},
         .when = [] { return FreeItem(kToolbox) && IsBoardInView(); },
         .spot = [] { return CellOf(FreeItem(kToolbox)); },
         .tap = [] { Select(FreeItem(kToolbox)); }},
        {.id = "0010",
         .overlay = GetMergeTutorialCanvas(11),
         .text = {"Tut0010_1"},
         .when = [] { return !Board().ListItemInQueue().empty() && IsBoardInView(); },
         .spot = QueueButton,
         .tap = PressQueueButton,
         .completes = [] { return Board().ListItemInQueue().empty(); }},
        {.id = "0011",
         .overlay = GetMergeTutorialCanvas(4),
         .text = {"Tut0011_1"},
         .when = [] { return Chest() && IsBoardInView(); },
         .isOncePerRun = true,
         .delay = kLandingSeconds,
         .spot = [] { return CellOf(Chest()); },
         .tap =
             [] {
                 // Both calls look the chest up afresh, and Select ignores null, so the second
                 // does no harm if the first has removed the chest.
                 Select(Chest());
                 Select(Chest());
             },
         .completes = Never,
         .then = &OpenChestStep()},
        TimeSkipStep(),
        {.id = "0015",
         .overlay = GetMergeTutorialCanvas(15),
         .text = {"Get Brown Chess"},
         .when = [] { return IsBrownChestQueued() && Board().GetRandomEmptyItemHolder() && IsBoardInView(); },
         .spot = QueueButton,
         .tap = PressQueueButton,
         .completes = [] { return !IsBrownChestQueued(); }},
        {.id = "0020",
         .overlay = GetMergeTutorialCanvas(715),
         .text = {"Tut0020_2"},
         .when = [] { return Tasks().view->IsOpen() && RoomTaskFinish(); },
         .spot = RoomTaskFinish,
         .tap =
             [] {
                 // The button is checked again at the tap, because the row may have changed since
                 // it was lit up. A button that is found also proves that the row exists.
                 if (RoomTaskFinish()) RoomTaskRow()->OnBtnFinishClick();
             },
         .completes = [] { return !Data().IsInCurrentTask(kFirstRoomTask); }},
        {.id = "0020",
         .overlay = GetMergeTutorialCanvas(201),
         .text = {"Tut0020_1"},
         .when = [] { return IsRoomTaskReady() && IsScreenClear(); },
         .spot = TaskButton,
         .tap = [] { Tasks().OnShow(); },
         .completes = Never},
        {.id = MainStep::EventEntry,
         .overlay = GetSimpleTutorialCanvas(),
         .text = {"Event1_01"},
         .when = [] { return IsAtHome() && ResourceHelper::IsDoneTask1_5_1() && IsScreenClear(); },
         .isMoot = HasTriedAnEvent,
         .spot = [] { return Home().goBtnEvent; },
         .tap = [] { Home().OnBtnPlayEventClick(); },
         .completes = Never},
    };
    return chain;
}

// A step that sends the player from home to the board. It has no ID, and callers adjust its timing
// or condition on the copy that they get.
TutorialStep PlayStep(std::string textKey) {
    std::vector<Spot> keepClear = HudCounters();
    // Compared before the key is moved into the step below; afterwards it would no longer hold its
    // text. The praise keeps five spots clear, the four counters and the new piece, and other
    // texts keep four.
    if (textKey == kPraise) keepClear.push_back(PieceOf(Milestone::FirstTask));
    return {.overlay = GetSimpleTutorialCanvas(),
            .text = {std::move(textKey)},
            .when = IsAtHome,
            .lull = kAdmiringSeconds,
            .spot = [] { return Home().goBtnPlay; },
            .keepClear = std::move(keepClear),
            .tap = [] { Home().OnBtnPlayClick(); }};
}

// The story hides the main menu before it starts, and its tap brings the menu back, so the Play
// button is there for the step that follows. A change to one of the two calls needs the other
// changed as well.
const TutorialStep& StoryStep() {
    static const TutorialStep play = [] {
        TutorialStep step = PlayStep("Tut0002_1");
        // No new furniture is to be admired here, so the wait drops from 1.4 to 0.3 seconds.
        step.lull = kPanelSeconds;
        return step;
    }();
    static const TutorialStep story{.id = "0001",
                                    .kind = StepKind::Story,
                                    .overlay = GetConversationStory(),
                                    .text = {"Tut0001_1", "Tut0001_2", "Tut0001_3"},
                                    .before = [] { Home().HideAllMainMenuUI(false); },
                                    .lesson = "0001",
                                    .tap = [] { Home().ShowAllMainMenuUI(false); },
                                    .then = &play};
    return story;
}

// The design button is destroyed and made anew whenever the panel refreshes its badges, so the
// spot and the tap both look it up afresh. It is absent when no current task has furniture in the
// room.
const TutorialStep& DeskStep() {
    static const TutorialStep step{.id = "0101",
                                   .overlay = GetMergeTutorialCanvas(101),
                                   .when = IsFirstTaskWaiting,
                                   .delay = kPanelSeconds,
                                   .spot = [] { return Tasks().designBtn ? &Tasks().designBtn->Object() : nullptr; },
                                   .tap =
                                       [] {
                                           // Does nothing if a refresh has taken the button away
                                           // in the meantime.
                                           if (Tasks().designBtn) Tasks().designBtn->OnClickDesignBtn();
                                       }};
    return step;
}

// Shows the card first and then lights up the task button. Neither step has an ID or a condition,
// so it is up to the caller to choose the moment.
const TutorialStep& CoreLoopStep() {
    static const TutorialStep taskList{
        .overlay = GetTaskListTutorial(), .text = {"Tut_next_task"}, .spot = TaskButton, .tap = [] {
            Tasks().OnShow();
        }};
    // The second step can follow on either screen, as TaskButton picks the button of the current
    // one.
    static const TutorialStep card{
        .kind = StepKind::Card, .overlay = GetTutorialCoreLoop(), .lull = kAdmiringSeconds, .then = &taskList};
    return card;
}

// Starts a series of three: open the level panel, claim the reward there, then go and play. This
// step completes when the panel is really open, so a tap that fails to open it does not count. The
// light falls on the label's parent, while the larger group around it is kept clear.
const TutorialStep& LevelUpStep() {
    static const TutorialStep step{.id = "0008",
                                   .overlay = GetMergeTutorialCanvas(8),
                                   .text = {"Tut0008_1"},
                                   .when = [] { return Data().CanLevelUp() && Home().CanOpenLevelPanel(); },
                                   .lull = kLandingSeconds,
                                   .spot = [] { return Home().txtLevel->Object().Parent(); },
                                   // The star with its bar of experience.
                                   .keepClear = {[] { return Home().txtLevel->Object().Parent()->Parent(); }},
                                   .lesson = "0008",
                                   .tap = [] { Home().OnBtnLevelCLick(); },
                                   .completes = IsLevelPanelOpen,
                                   .then = &ClaimRewardStep()};
    return step;
}

// Also the second part of LevelUpStep. It waits for the level-up button to be shown, and the step
// after it sends the player back to the board.
const TutorialStep& ClaimRewardStep() {
    static const TutorialStep play = [] {
        TutorialStep step = PlayStep("Tut0009_2");
        // Not after a claim that was refused.
        step.when = [] { return IsAtHome() && !IsLevelPanelOpen(); };
        // The shorter lull, 0.55 instead of 1.4 seconds, replaces the one that PlayStep sets for
        // admiring furniture, and the delay of 0.3 is added to it.
        step.delay = kPanelSeconds;
        step.lull = kLandingSeconds;
        return step;
    }();
    static const TutorialStep claim{.id = "0009",
                                    .overlay = GetMergeTutorialCanvas(9),
                                    .text = {"Tut0009_1"},
                                    .when = IsLevelUpOffered,
                                    .delay = kPanelSeconds,
                                    .spot = [] { return Home().PanelLevelController->BtnLevelUp; },
                                    .tap = [] { Home().PanelLevelController->OnBtnLevelUpClick(); },
                                    // A level-up closes the panel; a refused one leaves it open.
                                    .completes = [] { return !IsLevelPanelOpen(); },
                                    .then = &play};
    return claim;
}

// Waits for task 0_1_8 and for a board with no popup over it. The tap opens the inventory directly
// through its controller.
const TutorialStep& InventoryStep() {
    static const TutorialStep step{.id = "0012",
                                   .overlay = GetMergeTutorialCanvas(11),
                                   .text = {"Tut0012_1"},
                                   .when = [] { return ResourceHelper::IsDoneTask0_1_8() && IsBoardInView(); },
                                   .spot = [] { return Board().BtnInventory; },
                                   .tap = [] { Board().InventoryPanelController->OnShow(); }};
    return step;
}

// The info bar has two sell buttons. The first is taken if it is shown, otherwise the second, and
// with neither shown the step has no spot. It has no tap, so nothing here sells an item on the
// player's behalf.
const TutorialStep& SellStep() {
    static const TutorialStep step{
        .id = std::string(BoardStep::Selling),
        .overlay = GetMergeTutorialCanvas(14),
        .text = {"Tut0014_1"},
        .when = [] { return ResourceHelper::IsDoneTask0_1_9() && Board().IsInGamePlay(); },
        .spot = [] { return IfShown(InfoBar().BtnSell) ? InfoBar().BtnSell.Get() : IfShown(InfoBar().BtnSell2); }};
    return step;
}

// Has no condition of its own, so the caller must pick the moment. While the speed-up button is
// hidden there is nothing to light up.
const TutorialStep& BlueChestStep() {
    static const TutorialStep step{.overlay = GetMergeTutorialCanvas(16),
                                   .text = {"Tut0016"},
                                   .spot = [] { return IfShown(InfoBar().BtnSpeedUp); },
                                   .tap = [] { InfoBar().OnBtnSpeedUpTutorialClick(); }};
    return step;
}

// Starts a series of three: select the bubble, unlock it from the info bar, then point at the item
// that it held. A popup over the board does not hold this step back, since it asks for play on the
// board and not for a clear screen.
const TutorialStep& BubbleStep() {
    static const TutorialStep step{.overlay = GetMergeTutorialCanvas(22),
                                   .text = {"Tut0022"},
                                   .when = [] { return Bubble() && Board().IsInGamePlay(); },
                                   .spot = [] { return CellOf(Bubble()); },
                                   .lesson = std::string(BoardStep::Bubble),
                                   .tap = [] { Select(Bubble()); },
                                   .then = &FreeBubbleStep()};
    return step;
}

// Needs the bubble to be there still, and has a spot while the info bar shows its unlock button.
// TimeSkipStep comes next and looks for the same item ID, this time through FreeItem.
const TutorialStep& FreeBubbleStep() {
    static const TutorialStep step{.overlay = GetMergeTutorialCanvas(23),
                                   .when = [] { return Bubble() != nullptr; },
                                   .spot = [] { return IfShown(InfoBar().btnUnlock); },
                                   .tap = [] { InfoBar().OnUnlockBubbleTutorialClick(); },
                                   .then = &TimeSkipStep()};
    return step;
}

}  // namespace dwellmix
