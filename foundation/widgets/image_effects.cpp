/*
 * Greys images, turns an object steadily and sets how opaque a pixel must be to take the pointer,
 * each through its own component.
 */
#include "foundation/widgets/image_effects.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {

void GrayAllImage::DoGray() {
    if (!isGrey_) SetGrey(true);
}

void GrayAllImage::UndoGray() {
    SetGrey(false);
}

void GrayAllImage::SetGrey(bool grey) {
    isGrey_ = grey;
    for (Image* image : Object().GetAllInChildren<Image>()) {
        // Images hidden at this moment keep the value they had.
        if (image->Object().IsActive()) image->grey = grey;
    }
}

void Rotate::OnUpdate(float deltaTime) {
    constexpr float kDegreesPerSecond = 100;
    // The remainder keeps its sign, so -365 becomes -5 and the angle never grows large.
    Object().rotation = std::fmod(Object().rotation - deltaTime * kDegreesPerSecond, 360.0F);
}

void CustomZoneClick::OnCreate() {
    if (auto* image = Object().Get<Image>()) image->alphaHitThreshold = alphaHitTestMinimumThreshold;
}

}  // namespace dwellmix
