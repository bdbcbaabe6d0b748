/*
 * Fills an icon and its optional text, with a longer form that also shows or hides the parts
 * around them.
 */
#include "foundation/widgets/display_item.h"

namespace dwellmix {

void DisplayItem::SetUpData(Sprite icon, std::string text, bool setNativeImage) const {
    image->sprite = std::move(icon);
    if (setNativeImage) image->SetNativeSize();
    if (txtText) txtText->SetText(std::move(text));
}

void DisplayItem::SetUpData(Sprite icon, std::string text, bool ActiveSub, bool ActiveText, bool setNativeImage) const {
    SetUpData(std::move(icon), std::move(text), setNativeImage);
    // Switches the tag and not just the text, so both go together.
    if (txtText) txtText->Object().Parent()->SetActive(ActiveText);
    if (SubObject) SubObject->SetActive(ActiveSub);
}

}  // namespace dwellmix
