// Takes a picture of the decorated room, shows it, and keeps it as a PNG file in the data folder.
#pragma once

#include <string>

#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/base_panel.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class CaptureScreenShot : public BasePanel {
public:
    /// The change-furniture mode's controls, hidden until the result is closed.
    Ref<SceneObject> ChangeFuniture;
    /// The flash, which also stops the pointer.
    Ref<SceneObject> CaptureEffect;
    Ref<AnimatedPopup> CanvasResult;
    Ref<Image> imgResult;
    Ref<Text> txtOutcome;
    /// Of the last picture.
    std::string filePath;

    void OnCaptureScreenShot();
    void OnBtnCloseClick() { OnHide(); }
    void OnHide() override;

private:
    void OnCaptured(Bitmap picture);
};

}  // namespace dwellmix
