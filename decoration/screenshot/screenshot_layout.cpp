/*
 * The flash and the popup are built under one full-size panel, and their references are handed to
 * the CaptureScreenShot component that switches them on and off.
 */
#include "decoration/screenshot/screenshot_layout.h"

#include "foundation/widgets/kit.h"
#include "platform/scene/animator.h"

namespace dwellmix {

CaptureScreenShot& BuildScreenshotPanel(SceneObject& parent) {
    auto& panel = parent.AddChild("Screenshot", Placement::Fill()).Add<CaptureScreenShot>();

    SceneObject& flash = kit::Layer(panel.Object(), "Flash", layer::kPopup);
    flash.SetTakesPointer(true);
    // Starts hidden; OnCaptureScreenShot activates it and OnCaptured switches it off after the
    // picture.
    flash.SetActive(false);
    flash.Add<Image>(nullptr, Image::Fit::Plain);
    // Opacity climbs to 0.85 within 0.08 seconds and falls back to 0 at 0.45, just under the 0.5
    // seconds before the capture.
    flash.Add<Animator>()
        .AddState("Flash", {0.45F, {{"", Clip::Property::Alpha, {{0, 0}, {0.08F, 0.85F}, {0.45F, 0}}}}})
        .entryState = "Flash";
    panel.CaptureEffect = flash;

    const auto popup = kit::Popup(panel.Object(), "Photo", "txt_photo", {1300, 890});
    popup.close.OnClick(panel, &CaptureScreenShot::OnBtnCloseClick);
    panel.CanvasResult = popup.view;
    SceneObject& print = kit::Plate(popup.body, "Print", "card", Placement::Fill({24, 6, 24, 10})).Object();
    panel.imgResult = kit::Icon(print, "Picture", {}, Placement::Fill({28, 26, 28, 84}));
    panel.txtOutcome = kit::Label(print, "Outcome", kit::Note(28), {{0, 48}, {1000, 50}, anchor::Bottom});
    return panel;
}

}  // namespace dwellmix
