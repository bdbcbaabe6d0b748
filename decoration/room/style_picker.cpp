/*
 * Dresses the cards from the furniture's record, marks the picked one and plays the tray in and
 * out.
 */
#include "decoration/room/style_picker.h"

#include "foundation/records/deco_state.h"
#include "platform/scene/animator.h"

namespace dwellmix {
namespace {

constexpr Colour kSilhouette{0, 0, 0, 0.46F};

}  // namespace

void StylePicker::Open(const IBundle& room, const FurnitureData& furniture) {
    for (int style = 0; style < kStyleCount; ++style) {
        const bool unlocked = furniture.IsUnlockStyle(style);
        cards[style].imgSelectIcon->sprite = StyleIcon(room, furniture.ID, style);
        cards[style].imgSelectIcon->tint = unlocked ? kWhite : kSilhouette;
        cards[style].goLock->SetActive(!unlocked);
    }
    // Undoes the last SlideOut, without which a reopened tray would ignore taps and IsOpen would
    // stay false.
    tray->ignoresPointer = false;
    Object().SetActive(true);
    Object().Get<Animator>()->Play(kOn);
}

void StylePicker::Highlight(int status) const {
    for (int style = 0; style < kStyleCount; ++style) cards[style].goSelectHL->SetActive(style == status);
}

// The object stays active, so the screen remains covered while the tray leaves.
void StylePicker::SlideOut() {
    tray->ignoresPointer = true;
    Object().Get<Animator>()->Play(kOff);
}

}  // namespace dwellmix
