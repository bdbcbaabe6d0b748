/*
 * Shrinks a pressed button, restores it on release and plays its clip on a click.
 */
#include "foundation/widgets/button_click_audio.h"

#include "foundation/assets/audio_controller.h"

namespace dwellmix {
namespace {

constexpr float kDip = 0.1F;

}  // namespace

void ButtonClickAudio::OnPointerDown(const PointerEvent& /*event*/) {
    // The dip is subtracted, not multiplied: 1 becomes 0.9 and 0.5 becomes 0.4.
    if (!isNotScale) Object().scale = baseScale - kDip;
}

void ButtonClickAudio::OnPointerUp(const PointerEvent& /*event*/) {
    if (!isNotScale) Object().scale = baseScale;
}

void ButtonClickAudio::OnPointerClick(const PointerEvent& /*event*/) {
    if (!btnClickAudio.empty()) AudioController::Instance().PlaySfx(btnClickAudio);
}

}  // namespace dwellmix
