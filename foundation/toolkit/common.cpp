/*
 * Unrelated display helpers: a running number, a short number, a flight across the screen and a
 * colour lookup.
 */
#include "foundation/toolkit/common.h"

#include "foundation/toolkit/lists.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix::Common {

Routine CurrencyChange(Ref<Text> textToDisplay, int orgNum, int desNum, float timePlay) {
    // The reference is tested again after each wait, so the routine ends quietly if the text is
    // destroyed meanwhile.
    for (double elapsed = 0; textToDisplay;) {
        elapsed += Stage::Current().Time().delta;
        // A `timePlay` of 0 counts as arrived at once, which also keeps the division below from
        // being reached.
        const bool arrived = elapsed >= timePlay || orgNum == desNum;
        textToDisplay->SetText(
            std::to_string(arrived ? desNum : int(Lerp<double>(orgNum, desNum, float(elapsed / timePlay)))));
        if (arrived) break;
        co_await WaitFrames();
    }
}

// 1500 becomes 1.5 with "K", while 999 keeps no suffix. Beyond "B" the number just grows, and
// negative numbers are never shortened.
std::string GetFriendlyShortNumber(double x) {
    constexpr double kThousand = 1000;
    const char* suffix = "";
    for (const char* larger : {"K", "M", "B"}) {
        if (x < kThousand) break;
        x /= kThousand;
        suffix = larger;
    }
    return ToolHelper::FormatFloat(float(x)) + suffix;
}

void MoveToPosition(SceneObject& object, Vec2 target, std::function<void()> callback) {
    constexpr float kThrobSeconds = 0.2F;
    constexpr float kFlightSeconds = 0.6F;
    const auto scale = [&](float to, float seconds) -> Tween {
        return tween::Scale(object, to, seconds).SetEase(Ease::Linear);
    };
    Sequence(object)
        .Append(scale(1.5F, kThrobSeconds))
        .Append(scale(1.2F, kThrobSeconds))
        .Append(scale(2, kFlightSeconds / 2))
        .Append(scale(1, kFlightSeconds / 2));
    // The delay of 0.4 seconds covers the two throbs, and the 0.6 of flight matches the last two
    // scalings, so both end after one second.
    tween::Move(object, target, kFlightSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(2 * kThrobSeconds)
        .OnComplete([&object, callback = std::move(callback)] {
            // The callback runs while the object is still active. The object is held by reference
            // and must outlast the flight.
            if (callback) callback();
            object.SetActive(false);
        });
}

// An index outside the list, or a text that is no colour, gives fully transparent black.
Colour GetColerByIndex(int index, std::span<const std::string> colours) {
    return Colour::Parse(AtOrEmpty(colours, index)).value_or(Colour{0, 0, 0, 0});
}

}  // namespace dwellmix::Common
