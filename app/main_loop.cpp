#include "app/main_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/game.h"
#include "platform/desktop/window.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// After a hitch, animations go on from about where they were.
constexpr float kLongestStepSeconds = 1.0F / 3;
/// How often a minimised game looks at its web requests and at the signals.
constexpr float kMinimisedStepSeconds = 0.1F;

std::atomic<bool> toldToEnd = false;

}  // namespace

void CatchEndSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { toldToEnd = true; });
}

void RunMainLoop(Game& game, Window& window, const std::function<void()>& afterFirstFrame) {
    Stage& stage = game.GetStage();
    Clock::time_point lastStep = Clock::now();
    Clock::time_point nextFrame = lastStep;
    while (!toldToEnd && !window.CloseRequested()) {
        window.PollEvents(stage);
        stage.SetScreenSize(ScreenSizeFor(window.Size()));
        game.SetFocused(window.Focused());
        game.SetPaused(window.Minimised());

        const Clock::time_point now = Clock::now();
        game.Step(std::min(std::chrono::duration<float>(now - lastStep).count(), kLongestStepSeconds));
        lastStep = now;

        if (window.Minimised()) {
            window.WaitForEvent(kMinimisedStepSeconds);
            continue;
        }
        window.SetTextInputArea(stage.TextInputArea());
        window.Present(stage.Draw());
        if (stage.Time().frame == 1) {
            LogInfo("The first frame is shown");
            afterFirstFrame();
        }
        // A late frame is not made up for, so a display that paces the frames itself is never slept past.
        nextFrame = std::max(nextFrame + kFrameTime, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace dwellmix
