/*
 * Runs a popup through opening, closing and destruction by switching its object on and off, with
 * the opening sound and the shield's removal tied to those switches. `Hide` starts a delayed
 * tween, and both forms of `Discard` end up in it.
 */
#include "foundation/widgets/animated_popup.h"

#include "foundation/assets/audio_controller.h"
#include "foundation/widgets/kit/pieces.h"
#include "platform/scene/animator.h"

namespace dwellmix {

void AnimatedPopup::Show() {
    if (IsOpen()) return;
    // Without the kill, the pending delay would still switch off the popup that is about to
    // reappear.
    hiding_.Kill();
    // During a hide the object is still active, so it goes off first: `OnDisable` removes the
    // shield, and `OnEnable` can run again.
    Object().SetActive(false);
    Object().SetActive(true);
}

void AnimatedPopup::Hide(float waitSeconds, std::function<void()> then) {
    if (!IsOpen()) return;
    AudioController::Instance().PlaySfx("sfx_popup_close");
    Object().Get<Animator>()->Play(kDisappear);
    shield_ = kit::Blocker(Object(), "Shield");
    hiding_ = tween::Delay(Object(), waitSeconds, [this, then = std::move(then)] {
                  Object().SetActive(false);
                  if (then) then();
              }).SetRealTime();
}

void AnimatedPopup::Discard(float waitSeconds, std::function<void()> then) {
    Hide(waitSeconds, [this, then = std::move(then)] {
        Object().Destroy();
        if (then) then();
    });
}

void AnimatedPopup::Discard(std::function<void()> then) {
    constexpr float kWaitSeconds = 0.2F;
    Discard(kWaitSeconds, std::move(then));
}

void AnimatedPopup::OnEnable() {
    AudioController::Instance().PlaySfx("sfx_popup_open");
}

void AnimatedPopup::OnDisable() {
    if (shield_) shield_->Destroy();
}

}  // namespace dwellmix
