/*
 * Resets before every start, so a component runs at most one countdown, which redraws the
 * remaining time once a second until the game clock reaches `readyAt`.
 */
#include "services/shop/tiles/video_cooldown.h"

#include "foundation/clock/global_timer.h"
#include "foundation/toolkit/tool_helper.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

bool VideoCooldown::Apply(double readyAt, std::function<void()> onReady) {
    const bool isReady = GameClock() >= readyAt;
    Reset(isReady);
    if (isReady) return true;
    cooldownView->SetActive(true);
    StartRoutine(CountDown(readyAt, std::move(onReady)));
    return false;
}

void VideoCooldown::Reset(bool showVideo) {
    // Must come first: a countdown left running would still call its old `onReady`.
    StopAllRoutines();
    videoView->SetActive(showVideo);
    cooldownView->SetActive(false);
}

Routine VideoCooldown::CountDown(double readyAt, std::function<void()> onReady) {
    while (GameClock() < readyAt) {
        txtCooldown->SetText(ToolHelper::GetTextTime(readyAt - GameClock(), true));
        co_await WaitSeconds(1);
    }
    onReady();
}

}  // namespace dwellmix
