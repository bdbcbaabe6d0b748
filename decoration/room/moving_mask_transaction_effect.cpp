/*
 * Drives the wipe frame by frame from one number, the wiped width, which sets both the new
 * picture's fill and the width of the old one's mask.
 */
#include "decoration/room/moving_mask_transaction_effect.h"

#include <algorithm>

#include "platform/log.h"

namespace dwellmix {

void MovingMaskTransactionEffect::Prepare(Sprite oldImage) {
    OldImage->sprite = std::move(oldImage);
    Object().SetActive(true);
    SetWiped(0);
}

void MovingMaskTransactionEffect::DoAnimation(std::function<void()> callback) {
    if (isDoiongAnimation) return;
    LogInfo("Wiping in {}", NewImage->sprite ? NewImage->sprite->Name() : "nothing");
    callback_ = std::move(callback);
    isDoiongAnimation = true;
    Object().SetActive(true);
}

void MovingMaskTransactionEffect::StartAnimation(Sprite oldImage, std::function<void()> callback) {
    if (isDoiongAnimation) return;
    Prepare(std::move(oldImage));
    DoAnimation(std::move(callback));
}

// Not a routine, which would end half-way and drop its callback should the room be hidden.
void MovingMaskTransactionEffect::OnUpdate(float /*deltaTime*/) {
    if (!isDoiongAnimation) return;
    SetWiped(std::min(wiped_ + Speed, EndPos));
    if (wiped_ < EndPos) return;

    // The state is cleared before the callback runs, so the callback can start the next wipe at
    // once without being ignored.
    isDoiongAnimation = false;
    OldImage->sprite = nullptr;
    Object().SetActive(false);
    if (const auto callback = std::exchange(callback_, {})) callback();
}

// With an EndPos of 300, the second frame has 120 wiped: a fill of 0.4 and a mask 180 wide. EndPos
// must not be 0, as it divides.
void MovingMaskTransactionEffect::SetWiped(float width) {
    wiped_ = width;
    NewImage->fill = width / EndPos;
    RectTransformMask->place.size.x = EndPos - width;
}

}  // namespace dwellmix
