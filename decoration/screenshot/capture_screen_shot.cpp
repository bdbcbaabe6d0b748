/*
 * Pictures are taken in two steps: the tap starts a flash and hides the change-furniture controls,
 * and a delayed callback captures the room, writes the PNG and opens the result popup. The
 * controls stay hidden while the popup is up. OnHide undoes both halves, so closing must go
 * through it.
 */
#include "decoration/screenshot/capture_screen_shot.h"

#include <limits>

#include "decoration/deco_controller.h"
#include "foundation/assets/audio_controller.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "platform/screen_capture.h"

namespace dwellmix {
namespace {

// Longer than the flash clip of 0.45 seconds, so the flash has faded when the popup opens.
constexpr float kFlashSeconds = 0.5F;

/// The room's background is opaque, so lifted over everything else it leaves no counter, toast or flash in view.
Bitmap CaptureRoom() {
    SceneObject& canvas = *DecoController::Instance()->Canvas;
    const auto order = std::exchange(canvas.sortingOrder, std::numeric_limits<int>::max());
    Bitmap picture = platform::ScreenCapture().Capture();
    canvas.sortingOrder = order;
    return picture;
}

}  // namespace

void CaptureScreenShot::OnCaptureScreenShot() {
    AudioController::Instance().PlaySfx("sfx_camera");
    CaptureEffect->SetActive(true);
    ChangeFuniture->SetActive(false);
    DecoController::Instance()->ActiveChangeFurnitureItemButton(false);
    OnShow(PanelType::Sharing);
    tween::Delay(Object(), kFlashSeconds, [this] { OnCaptured(CaptureRoom()); });
}

void CaptureScreenShot::OnCaptured(Bitmap picture) {
    filePath = platform::Files().DataPath(fmt::format("Plumcove-Screenshot{}.png", platform::Clock().Now().Ticks()));
    const std::string png = platform::ImageCodec().EncodePng(picture);
    // An empty encoding is reported as a failure and no file is written for it.
    const Outcome written = png.empty() ? Failure{"there is no picture"} : WriteFile(filePath, png);
    if (!written) LogError("The screenshot cannot be saved: {}", written.Error());

    txtOutcome->SetKey(written ? "txt_photo_saved" : "txt_photo_not_saved");
    // The picture is moved away here, so encoding has to come first. It is shown even when saving
    // failed.
    imgResult->sprite = picture.Empty() ? nullptr : MakeSprite("Screenshot", std::move(picture));
    CanvasResult->Show();
    CaptureEffect->SetActive(false);
}

void CaptureScreenShot::OnHide() {
    BasePanel::OnHide();
    CanvasResult->Object().SetActive(false);
    imgResult->sprite = nullptr;
    ChangeFuniture->SetActive(true);
    DecoController::Instance()->ActiveChangeFurnitureItemButton(true);
}

}  // namespace dwellmix
