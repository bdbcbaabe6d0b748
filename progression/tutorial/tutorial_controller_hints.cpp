// The arrow and the hand that hint at what to do without stopping the player.
#include "board/game_play_controller.h"
#include "foundation/store/data_controller.h"
#include "platform/log.h"
#include "platform/scene/stage.h"
#include "progression/hud/ui_controller.h"
#include "progression/tasks/task_panel_controller.h"
#include "progression/tutorial/tutorial_controller.h"

namespace dwellmix {
namespace {

constexpr double kIdleSeconds = 7;
constexpr Vec2 kPlayArrowOffset{0, 0.95F * kWorldUnit};

constexpr float kInventoryHintDelay = 5;
constexpr int kInventoryHintCycles = 15;
/// Pixels a second.
constexpr float kHandSpeed = 2.8F * kWorldUnit / 0.5F;

}  // namespace

// Starts the idle wait from now, so calling it again while armed puts the hint off by the full
// wait.
void TutorialController::SetUpPassivePlayTutorial() {
    if (IsBusy()) return;
    isPassivePlayTut = true;
    timeStamp = Stage::Current().Time().seconds;
}

Due TutorialController::UpdateDue() const {
    const Due due = TutorialRunner::UpdateDue();
    // A runner that needs every frame already covers the hint. Otherwise an armed hint sets the
    // time: armed at 100 seconds, it is due at 107.
    if (due.kind == Wait::Kind::Frames || !isPassivePlayTut) return due;
    return {Wait::Kind::Seconds, timeStamp + kIdleSeconds};
}

void TutorialController::UpdateIdleHint() {
    const Stage& stage = Stage::Current();
    if (stage.Pointer().IsDown() || stage.Pointer().WentDown()) {
        if (DeActiveOnUpdate) DeAcvitePassiveTutorial(true);
        // A press disarms the hint altogether rather than restarting the wait; only
        // SetUpPassivePlayTutorial arms it again.
        isPassivePlayTut = false;
        return;
    }
    if (!isPassivePlayTut || stage.Time().seconds - timeStamp < kIdleSeconds) return;
    // Moved on before the checks below, so a hint held back by the board or an active notice is
    // tried again a full wait later: due at 107, then at 114.
    timeStamp = stage.Time().seconds;
    const UIController& hud = *UIController::instance;
    if (GamePlayController::Instance().IsInGamePlay() || hud.TaskPanelController->CheckActiveNoti()) return;
    ActivePassiveArrow(hud.goBtnPlay->Position() + kPlayArrowOffset, 0, true);
}

void TutorialController::ActivePassiveArrow(Vec2 position, float rotationZ, bool deActiveOnUpdate) {
    // An arrow already up keeps its place and turn, and the new position is dropped.
    if (PassiveArrow->IsActive() || IsBusy()) return;
    PassiveArrow->SetPosition(position);
    PassiveArrow->rotation = rotationZ;
    PassiveArrow->SetActive(true);
    ChestClickAmount = 0;
    // While a popup is open the flag stays as SetupPopup left it, so a press inside the popup does
    // not take the arrow away.
    if (!IsShowPopup) DeActiveOnUpdate = deActiveOnUpdate;
}

void TutorialController::DeAcvitePassiveTutorial(bool deActiveArrow) {
    if (PassiveHand->IsShown()) HideHandAnimation();
    if (deActiveArrow) PassiveArrow->SetActive(false);
}

void TutorialController::SetupPopup(bool open) {
    IsShowPopup = open;
    DeActiveOnUpdate = !open;
}

void TutorialController::AcvitePassiveHand(Vec2 position, const std::string& instanceID) {
    if (!GamePlayController::Instance().IsInGamePlay()) return;
    AcvitePassiveHand(position);
    InstanceID = instanceID;
}

void TutorialController::AcvitePassiveHand(Vec2 position) {
    PassiveHand->ShowTap(position);
}

void TutorialController::DoHandAnimation(Vec2 from, Vec2 to) {
    PassiveHand->ShowDrag({from, to});
}

void TutorialController::HideHandAnimation() {
    // Also ends a HintAtInventory that is still waiting, which would otherwise bring the hand back
    // after it was hidden.
    StopAllRoutines();
    PassiveHand->Hide();
}

void TutorialController::DoPassiveInventoryTutorial(Vec2 from, Vec2 to) {
    LogInfo("DoPassiveInventoryTutorial");
    // Must come before the new routine starts, since it stops all routines and would end that one
    // too.
    HideHandAnimation();
    StartRoutine(HintAtInventory(from, to));
}

Routine TutorialController::HintAtInventory(Vec2 from, Vec2 to) {
    co_await WaitSeconds(kInventoryHintDelay);
    // Asked after the delay, because the board and the inventory may have changed during it.
    if (!GamePlayController::Instance().CheckShowPassiveInventory()) co_return;
    if (!DataController::Instance().CanPutItemInInventory()) co_return;
    // The time grows with the distance, so the hand moves at one average speed: 2.8 world units
    // take half a second, 5.6 a whole one. With the press and the throw, a drag of 2.8 units lasts
    // 2 seconds a cycle, about 30 in all, and then the hand hides itself.
    PassiveHand->ShowDrag({.from = from,
                           .to = to,
                           .moveSeconds = Distance(from, to) / kHandSpeed,
                           .restSeconds = 0,
                           .cycles = kInventoryHintCycles});
}

}  // namespace dwellmix
