/*
 * Puts tutorial steps on screen one at a time and decides what follows each. A step is judged by
 * `IsDue`, then begun at once or queued, shown after its delay, and ended by a tap, by the board's
 * report or by being withdrawn. `Dismiss` then clears the screen, and `GoOn` drains the queue
 * before it returns to the chain. `current_` is the step under way, while `awaited_` is the one
 * that the board's report will save, and it can stay set after the overlay has gone.
 */
#include "progression/tutorial/tutorial_runner.h"

#include <algorithm>
#include <utility>

#include "board/board_controller.h"
#include "board/holder.h"
#include "board/item.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/kit/pieces.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/button.h"
#include "progression/tutorial/conversation_story_controller.h"
#include "progression/tutorial/simple_tutorial.h"

namespace dwellmix {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr char kDelayTween[] = "step";

bool IsDone(const TutorialStep& step) {
    return !step.id.empty() && DataController::Instance().IsDoneTutorial(step.id);
}

void Save(const TutorialStep& step) {
    if (!step.id.empty()) DataController::Instance().AddDoneTutorial(step.id);
}

bool Applies(const TutorialStep& step) {
    return !step.when || step.when();
}

bool EndsByReport(const TutorialStep& step) {
    return step.kind == StepKind::Merge || step.kind == StepKind::Drop || step.kind == StepKind::Wait;
}

// Steps without an id are told apart only by their overlays, so two such rows with the same
// overlay count as one step.
bool IsSame(const TutorialStep& a, const TutorialStep& b) {
    return a.id == b.id && a.overlay.name == b.overlay.name;
}

// Tests just the centre of the button's box, so a popup over that point keeps the guiding hand
// away even if the button's edges still show.
bool IsUncovered(const SceneObject& button) {
    const SceneObject* hit = Stage::Current().ObjectAt(button.WorldBox().Centre());
    return hit && hit->IsBelow(button);
}

}  // namespace

void TutorialRunner::OnStart() {
    guidingHand->ShowTap([this]() -> SceneObject* {
        SceneObject* button = IsBusy() ? nullptr : WayOn();
        return button && IsUncovered(*button) ? button : nullptr;
    });
}

// A step without an id never counts as done, so the search stops at it, and the hand has nowhere
// to point unless that step has an opener.
SceneObject* TutorialRunner::WayOn() const {
    const auto chain = Chain();
    const auto next = std::ranges::find_if_not(chain, IsDone);
    return next != chain.end() && next->opener ? next->opener() : nullptr;
}

void TutorialRunner::OnUpdate(float /*deltaTime*/) {
    // A drop that the board refused, for want of room or energy, is asked for again once it can happen.
    if (!current_ && awaited_ && awaited_->kind == StepKind::Drop && CanDropNow(awaited_->cell)) Offer(*awaited_);
    // A merge step takes no tap, so it must not outlive its move.
    if (!current_ || current_->kind != StepKind::Merge || BoardController::InPlay().CurrentMoveItem) return;
    // `IsDue` also saves the step if its merge has become impossible. `awaited_` must be emptied
    // as well, or the board's next report would end a step that is no longer shown.
    if (IsDue(*current_)) return;
    awaited_.reset();
    Dismiss();
    isChainWaiting_ = true;
    GoOn();
}

// Has to cover each case that `OnUpdate` acts on: a case added there but not here would not be
// polled.
Due TutorialRunner::UpdateDue() const {
    const bool dropWaits = !current_ && awaited_ && awaited_->kind == StepKind::Drop;
    const bool mergeShows = current_ && current_->kind == StepKind::Merge;
    return dropWaits || mergeShows ? Due::NextFrame() : Due::Never();
}

bool TutorialRunner::IsDue(const TutorialStep& step) {
    if (IsDone(step) || (step.isOncePerRun && Contains(shownThisRun_, step.id)) || !Applies(step)) return false;
    // Asked last because a moot step is saved for good, whereas one whose `when` fails now must
    // stay open for later.
    if (!step.isMoot || !step.isMoot()) return true;
    Save(step);
    return false;
}

bool TutorialRunner::RunChain() {
    // While a step is under way the request is only noted, and `GoOn` repeats it once that step
    // has ended.
    isChainWaiting_ = IsBusy();
    if (isChainWaiting_) return true;
    for (const TutorialStep& step : Chain()) {
        if (Offer(step)) return true;
        // Checked after `Offer`, which may just have saved the step as moot; the chain then moves
        // past it instead of stopping at its opener.
        if (step.opener && !IsDone(step)) break;
    }
    return false;
}

bool TutorialRunner::Offer(const TutorialStep& step) {
    if (!IsDue(step)) return false;
    const auto isThis = [&step](const TutorialStep& other) { return IsSame(step, other); };
    if (!IsBusy()) {
        Begin(step);
    } else if (!isThis(*current_) && std::ranges::none_of(waiting_, isThis)) {
        waiting_.push_back(step);
    }
    return true;
}

// Does nothing during the step's own tap action, because `OnTapped` dismisses the step afterwards.
// Going on from here could start a next step, which `OnTapped` would then take down.
void TutorialRunner::Withdraw(const TutorialStep& step) {
    if (!current_ || isInTap_ || !IsSame(step, *current_)) return;
    Dismiss();
    GoOn();
}

void TutorialRunner::Begin(const TutorialStep& step) {
    // Set before the delay starts, so that whatever is offered in the meantime queues up instead
    // of starting a second overlay.
    current_ = step;
    if (step.isOncePerRun) shownThisRun_.push_back(step.id);
    if (step.delay <= 0) return Show();
    tween::Delay(Object(), step.delay, [this] {
        if (Applies(*current_)) return Show();
        Dismiss();
        GoOn();
    }).SetId(kDelayTween);
}

void TutorialRunner::Show() {
    // A copy, so that the step stays readable below even if `before` leads to a change of
    // `current_`.
    const TutorialStep step = *current_;
    LogInfo("Tutorial shows {} ({})", step.overlay.name, step.text.empty() ? step.id : step.text.front());
    if (!step.lesson.empty()) CurrentTut = step.lesson;
    if (EndsByReport(step)) awaited_ = step;
    if (IItem* held = BoardController::InPlay().CurrentMoveItem) held->DoResetLocalPosition();
    if (step.before) step.before();

    goTut = Instantiate(step.overlay, *CanvasContain);
    if (step.kind == StepKind::Story) {
        goTut->Get<ConversationStoryController>()->SetUpData(step.text, [this] { OnTapped(); });
    } else if (step.kind == StepKind::Card) {
        for (Button* button : goTut->GetAllInChildren<Button>()) button->OnClick(*this, &TutorialRunner::OnTapped);
    } else {
        ShowOverlay(step);
    }
    if (step.kind != StepKind::Merge) Reveal(step.lull);
}

void TutorialRunner::ShowOverlay(const TutorialStep& step) {
    auto& overlay = *goTut->Get<SimpleTutorial>();
    const std::string text = step.text.empty() ? std::string() : Translate(step.text.front());
    overlay.KeepClear(step.keepClear);
    if (step.kind != StepKind::Merge) return overlay.SetUpData(text, step.spot, [this] { OnTapped(); });

    const auto& board = BoardController::InPlay();
    IHolder& source = *board.GetItemHolder(step.cell);
    IHolder& target = *board.GetItemHolder(step.onto);
    overlay.SetUpData(text);
    overlay.RaiseCells(source, target);
    overlay.SetUpHandDrag(source.GetPosition(), target.GetPosition());
}

void TutorialRunner::Reveal(float lull) {
    // One step after another keeps the screen dim in between.
    const bool isSeamless = lull <= 0 && dismissedInFrame_ == Stage::Current().Time().frame;
    SceneObject& fader = *CanvasContain;
    fader.alpha = isSeamless ? 1 : 0;
    SceneObject& shield = kit::Blocker(*goTut, "Shield");
    shield.Add<Button>();
    // With a lull of 1 the fade begins after one second and the shield goes after 1.2 seconds. In
    // the seamless case the alpha is 1 throughout, yet the shield still lasts 0.2 seconds.
    tween::Fade(fader, 1, kFadeSeconds).SetDelay(lull).OnComplete([&shield] { shield.Destroy(); });
}

void TutorialRunner::OnTapped() {
    const TutorialStep step = *current_;
    // A run that was asked for while a step of the chain was on screen would only find that step again.
    if (std::ranges::any_of(Chain(), [&step](const auto& row) { return IsSame(step, row); })) isChainWaiting_ = false;

    isInTap_ = true;
    if (step.tap) step.tap();
    isInTap_ = false;
    // Merge, drop and wait steps are saved by `ReCheckMergeTut` instead, so a tap that leads to no
    // report leaves them unsaved and still awaited.
    if (!EndsByReport(step) && (!step.completes || step.completes())) Save(step);

    Dismiss();
    if (step.goesOn) isChainWaiting_ = true;
    // Goes to the front, so that it comes before steps that were queued earlier and before the
    // chain.
    if (step.then) waiting_.push_front(*step.then);
    GoOn();
}

void TutorialRunner::ReCheckMergeTut() {
    if (!awaited_) return OnIdleReport();
    // An oven also reports that it is ready, which is not yet its drop.
    if (awaited_->kind == StepKind::Drop && IsUnlockingIn(awaited_->cell)) {
        RunChain();
        return;
    }
    // Emptied before going on, because showing the next step may set `awaited_` anew.
    const TutorialStep step = *std::exchange(awaited_, std::nullopt);
    Save(step);
    if (!step.keepsLesson) CurrentTut.clear();
    isChainWaiting_ = true;
    // If a different step has taken the screen since, `Withdraw` leaves it there, and the chain
    // runs after it has ended.
    current_ ? Withdraw(step) : GoOn();
}

void TutorialRunner::Dismiss() {
    current_.reset();
    // A step may be dismissed while its delay still runs, and must not appear afterwards.
    tween::Kill(Object(), kDelayTween);
    tween::Kill(*CanvasContain);
    // A fade that was cut short can leave the alpha part of the way, and merge steps appear
    // without `Reveal` to set it.
    CanvasContain->alpha = 1;
    SceneObject* shown = std::exchange(goTut, nullptr);
    if (!shown) return;
    dismissedInFrame_ = Stage::Current().Time().frame;
    auto* overlay = shown->Get<SimpleTutorial>();
    overlay ? overlay->Close() : shown->Destroy();
    shown->SetActive(false);
}

void TutorialRunner::GoOn() {
    while (!IsBusy() && !waiting_.empty()) {
        const TutorialStep step = std::move(waiting_.front());
        waiting_.pop_front();
        Offer(step);
    }
    if (isChainWaiting_) RunChain();
}

}  // namespace dwellmix
