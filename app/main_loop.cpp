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
using Seconds = std::chrono::duration<double>;

constexpr Clock::duration kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// After a hitch, animations go on from about where they were.
constexpr float kLongestStepSeconds = 1.0F / 3;
/// How often a minimised game looks at its web requests and at the signals.
constexpr float kMinimisedStepSeconds = 0.1F;
/// How often a game at rest looks at the signals, which cannot wake it.
constexpr double kRestingSignalSeconds = 0.25;
/// Only a game that waits for nothing at all rests so long.
constexpr double kLongestRestSeconds = 60;

std::atomic<bool> toldToEnd = false;

/// Sleeps until something happens or the deadline comes. Answers how long it slept.
double Rest(Window& window, Clock::time_point deadline) {
    const Clock::time_point start = Clock::now();
    for (Clock::time_point now = start; !toldToEnd && now < deadline; now = Clock::now()) {
        if (window.WaitForEvent(float(std::min(Seconds(deadline - now).count(), kRestingSignalSeconds)))) break;
    }
    return Seconds(Clock::now() - start).count();
}

}  // namespace

void CatchEndSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { toldToEnd = true; });
}

void RunMainLoop(Game& game, Window& window, const std::function<void()>& afterFirstFrame) {
    Stage& stage = game.GetStage();
    Clock::time_point lastStep = Clock::now();
    Clock::time_point nextFrame = lastStep;
    float longestStep = kLongestStepSeconds;
    while (!toldToEnd && !window.CloseRequested()) {
        window.PollEvents(stage);
        stage.SetScreenSize(ScreenSizeFor(window.Size()));
        game.SetFocused(window.Focused());
        game.SetPaused(window.Minimised());

        const Clock::time_point now = Clock::now();
        game.Step(std::min(float(Seconds(now - lastStep).count()), longestStep));
        lastStep = now;
        longestStep = kLongestStepSeconds;

        if (window.Minimised()) {
            window.WaitForEvent(kMinimisedStepSeconds);
            continue;
        }
        window.SetTextInputArea(stage.TextInputArea());
        const bool painted = window.Present(stage.Draw());
        if (stage.Time().frame == 1) {
            LogInfo("The first frame is shown");
            afterFirstFrame();
        }
        // A late frame is not made up for, so a display that paces the frames itself is never slept past.
        nextFrame = std::max(nextFrame + kFrameTime, Clock::now());

        // A frame that showed nothing new, with nothing due before the next one would come, waits instead: for the
        // player, for another thread, or for what is due. The step after it covers the whole wait.
        const double due = painted || window.HasPaintingLeft() ? 0 : game.SecondsUntilDue();
        const auto dueAt =
            now + std::chrono::duration_cast<Clock::duration>(Seconds(std::min(due, kLongestRestSeconds)));
        if (dueAt > nextFrame) {
            longestStep = float(Rest(window, dueAt)) + kLongestStepSeconds;
            nextFrame = Clock::now();
            continue;
        }
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace dwellmix
