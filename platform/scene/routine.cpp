/*
 * Passes control between nested coroutines through one shared progress record. Awaiting a routine
 * hands it the record and jumps into it; its end jumps back to the caller. Whoever resumes
 * `innermost` therefore continues at the deepest pending wait.
 */
#include "platform/scene/routine.h"

#include "platform/scene/stage.h"

namespace dwellmix {

void RoutineProgress::Begin(Wait wait) {
    const FrameTime& time = Stage::Current().Time();
    kind = wait.kind;
    condition = nullptr;
    waitingSinceFrame = time.frame;
    due = time.On(kind) + wait.amount;
}

void RoutineProgress::Begin(const WaitUntil& until) {
    // Stamps the current frame, so the condition is not asked twice in it. This call also clears
    // `condition`, so the assignment must come after it.
    Begin(WaitFrames());
    condition = &until;
}

void Routine::Start(RoutineProgress& progress) {
    handle_.promise().progress = &progress;
    progress.innermost = handle_;
    handle_.resume();
}

std::coroutine_handle<> Routine::Call::await_suspend(Handle caller) const {
    promise_type& promise = callee.promise();
    promise.caller = caller;
    promise.progress = caller.promise().progress;
    return promise.progress->innermost = callee;
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle callee) const noexcept {
    const promise_type& promise = callee.promise();
    // The outermost routine has no caller, so control returns to whoever resumed it.
    if (!promise.caller) return std::noop_coroutine();
    return promise.progress->innermost = promise.caller;
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) const {
    progress->Begin(wait);
    return {false};
}

Routine::Pause Routine::promise_type::await_transform(const WaitUntil& until) const {
    progress->Begin(until);
    return {until.IsOver()};
}

}  // namespace dwellmix
