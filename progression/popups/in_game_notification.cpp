#include "progression/popups/in_game_notification.h"

#include "platform/scene/animator.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr float kShownSeconds = 2.5F;
constexpr float kLeavingSeconds = 0.3F;

}  // namespace

void InGameNotification::OnShow(std::string text) {
    // Only the end of a hide is called off, or the new message would vanish unread.
    if (std::exchange(isClosing, false)) tween::Kill(Object());
    Object().SetActive(true);
    ani->Play(kOn);
    txtNotification->SetText(std::move(text));
    tween::Delay(Object(), kShownSeconds, [this] { OnHide(); });
}

void InGameNotification::OnHide() {
    if (std::exchange(isClosing, true)) return;
    tween::Kill(Object());
    ani->Play(kOff);
    tween::Delay(Object(), kLeavingSeconds, [this] { Disable(); });
}

}  // namespace dwellmix
