/*
 * Writes a smoothed frame time and the version to two texts on every update, sized to the screen.
 */
#include "foundation/devtools/fps_display.h"

#include <cmath>

#include "platform/scene/stage.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {
namespace {

constexpr float kSmoothing = 0.1F;
constexpr float kShareOfScreenHeight = 0.02F;

}  // namespace

void FPSDisplay::OnUpdate(float) {
    const Stage& stage = Stage::Current();
    // Closes a tenth of the gap each frame: from 0, steady frames of 0.020 s give 0.002, then
    // 0.0038.
    deltaTime += (stage.Time().realDelta - deltaTime) * kSmoothing;
    txtFrameTime->style.size = txtVersion->style.size = std::floor(stage.ScreenSize().y * kShareOfScreenHeight);
    if (deltaTime > 0) txtFrameTime->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
    txtVersion->SetText("Version: " + Version);
}

}  // namespace dwellmix
