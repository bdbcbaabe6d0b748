// The popup that presents a house that has just been opened. Closing it opens its first room's gift.
#pragma once

#include "foundation/widgets/animated_popup.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class NewApartment : public Component {
public:
    Ref<AnimatedPopup> anim;
    Ref<Text> txtAparmentName;
    Ref<Image> imgApartmentIcon;

    void ShowNewApartment(int CH);
    /// Opens the gift of the house's first room.
    void OnHide();

private:
    int house_ = 0;
};

}  // namespace dwellmix
