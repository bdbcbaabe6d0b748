// An icon with a text: how panels show an item and its amount.
#pragma once

#include <string>

#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class DisplayItem : public Component {
public:
    Ref<Image> image;
    /// May be absent. Its parent is the tag that it sits on.
    Ref<Text> txtText;
    /// May be absent.
    Ref<SceneObject> SubObject;

    void SetUpData(Sprite icon, std::string text, bool setNativeImage = false) const;
    void SetUpData(Sprite icon, std::string text, bool ActiveSub, bool ActiveText, bool setNativeImage) const;
    /// The icon's only other material is the grey one.
    void SetMaterial(bool grey) const { image->grey = grey; }
};

}  // namespace dwellmix
