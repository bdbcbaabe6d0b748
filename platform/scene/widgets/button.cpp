/*
 * Emits `Clicked` for a click while the button is interactable, and shows the opposite as grey on
 * the object's own image and the texts below.
 */
#include "platform/scene/widgets/button.h"

#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (auto* image = Object().Get<Image>()) image->grey = !interactable;
    for (Text* label : Object().GetAllInChildren<Text>()) label->grey = !interactable;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable_) Clicked.Emit();
}

}  // namespace dwellmix
