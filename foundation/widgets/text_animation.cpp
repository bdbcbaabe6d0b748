/*
 * Runs one endless routine that rewrites the object's text with changing dots, from each show
 * until the hide.
 */
#include "foundation/widgets/text_animation.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

void TextAnimation::OnShow() {
    if (!Label.empty()) ShowText = Translate(Label);
    // Without this, a second show would leave two loops writing to the same text.
    StopAllRoutines();
    StartRoutine(ShowDots());
}

void TextAnimation::SetText(std::string text) {
    ShowText = std::move(text);
    OnShow();
}

void TextAnimation::OnHide() {
    // Stopped before the text is cleared, or the loop would write it again.
    StopAllRoutines();
    Write("");
}

Routine TextAnimation::ShowDots() {
    // Padded to three characters, so the length stays the same.
    static constexpr const char* kSteps[] = {"   ", ".  ", ".. ", "...", ".. ", ".  ", "   "};
    for (;;) {
        for (const char* dots : kSteps) {
            Write(ShowText + dots);
            co_await WaitSeconds(Time);
        }
    }
}

void TextAnimation::Write(std::string text) {
    if (auto* label = Object().Get<Text>()) label->SetText(std::move(text));
}

}  // namespace dwellmix
