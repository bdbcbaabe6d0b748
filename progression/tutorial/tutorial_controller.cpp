/*
 * Turns calls from the rest of the game into tutorial steps offered to the runner, which holds the
 * step in progress. Most entry points offer one named step, while the main chain is run through
 * CheckFirstMergeTutorial, with the inventory step as its fallback. The frame update lets the
 * runner go first, then hides or shows the passive hints according to whether it is busy.
 */
#include "progression/tutorial/tutorial_controller.h"

#include "board/board_milestones.h"
#include "board/game_play_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/store/data_controller.h"
#include "platform/scene/stage.h"
#include "progression/hud/ui_controller.h"
#include "progression/tasks/design_panel_controller.h"
#include "progression/tasks/task_panel_controller.h"
#include "progression/tutorial/main_steps.h"
#include "progression/tutorial/tutorial_templates.h"

namespace dwellmix {
namespace {

bool IsDone(std::string_view id) {
    return DataController::Instance().IsDoneTutorial(id);
}

}  // namespace

void TutorialController::OnStart() {
    TutorialRunner::OnStart();
    if (ResourceHelper::IsDoneTask0_1_8()) SetUpPassivePlayTutorial();
}

void TutorialController::OnUpdate(float deltaTime) {
    TutorialRunner::OnUpdate(deltaTime);
    // Alpha leaves the arrow and the hand active under their parent, so a hint that was up before
    // a step is seen again after it.
    hints->alpha = IsBusy() ? 0 : 1;
    UpdateIdleHint();
}

std::span<const TutorialStep> TutorialController::Chain() const {
    return MainChain();
}

// The button that takes a newcomer onward, or null when there is none to show. With the first task
// waiting, an open design panel's finish button comes before the task panel's design button, which
// may itself be missing.
SceneObject* TutorialController::WayOn() const {
    const UIController& hud = *UIController::instance;
    const bool isNewcomer = !IsDone(BoardStep::ProducerHand) && !ResourceHelper::IsDoneTask0_1_2();
    if (!isNewcomer || hud.DoneTask || GamePlayController::Instance().IsInGamePlay()) return nullptr;
    if (!IsFirstTaskWaiting()) return hud.goBtnPlay;
    if (const auto* popup = Stage::Current().FindComponent<DesignPanelController>()) return popup->BtnFinish;
    const DesignButtonController* design = hud.TaskPanelController->designBtn;
    return design ? &design->Object() : nullptr;
}

bool TutorialController::CheckFirstTutorial() {
    return Offer(StoryStep());
}

// True only when the chain ran a step; an inventory step offered as the fallback still gives
// false.
bool TutorialController::CheckFirstMergeTutorial() {
    if (RunChain()) return true;
    CheckInventoryTutorial();
    return false;
}

void TutorialController::OnIdleReport() {
    // A merge may have made the item that one of these two steps waits for.
    const bool isTaught = IsDone(BoardStep::MergeHints) && IsDone(MainStep::TimeSkip);
    if (!CurrentTut.empty() && !isTaught) CheckFirstMergeTutorial();
}

void TutorialController::CheckInventoryTutorial() {
    Offer(InventoryStep());
}

void TutorialController::CheckLevelUpTutorial() {
    // A claim that was refused is taught again the next time that the panel offers one.
    if (!Offer(LevelUpStep())) Offer(ClaimRewardStep());
}

void TutorialController::BtnPlayTutorial(const std::string& textKey) {
    Offer(PlayStep(textKey));
}

void TutorialController::TutCoreLoop() {
    Offer(CoreLoopStep());
}

void TutorialController::ShowCoreLoopCard(SceneObject& parent) {
    Instantiate(GetTutorialCoreLoop(), parent);
}

void TutorialController::DeskCompletedTutorial() {
    Offer(DeskStep());
}

void TutorialController::SellItemTutorial() {
    Offer(SellStep());
}

void TutorialController::BlueChestTutorial() {
    // Recorded before the offer, so being done does not depend on the player finishing the step.
    DataController::Instance().AddDoneTutorial(BoardStep::BlueChest);
    Offer(BlueChestStep());
}

// The cell only decides whether to offer: null offers nothing, and the step is not told which cell
// it was.
void TutorialController::ShowBubbleTutorial(IHolder* cell) {
    if (cell) Offer(BubbleStep());
}

void TutorialController::EndBubbleTutorial() {
    Withdraw(BubbleStep());
    Withdraw(FreeBubbleStep());
}

void TutorialController::ShowTutEvent2() {
    if (eventPanelStep) Offer(*eventPanelStep);
}

}  // namespace dwellmix
