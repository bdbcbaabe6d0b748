// The whole game without a window, and a player for a test to script:
//
//     HeadlessGame game;
//     game.Start();
//     game.Tap("Hud/Settings");
//     EXPECT_EQ(game.TextOf("SettingPanel/Title"), "Settings");
//
// What cannot be done, such as tapping a covered button, throws, and so ends the test with the reason.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "tests/support/headless_platform.h"
#include "tests/support/target.h"

namespace dwellmix {

class HeadlessGame : public HeadlessPlatform {
public:
    static constexpr float kFrameSeconds = 1.0F / 60;

    using HeadlessPlatform::HeadlessPlatform;

    /// Runs after every frame that the game plays, so that a test can act between any two, as a kill does.
    std::function<void()> afterEachFrame;

    // Runs

    /// Launches the game and plays its first frame.
    void Start();
    /// Only an empty stage, for a test that builds its own objects below `Scene()`.
    void StartEmpty();
    /// As closing the window does: a pause, then the end.
    void Close();
    /// The end with no pause, so with no last save.
    void Kill();
    /// Closes, lets time pass, and starts again on the same data folder.
    void Restart(double secondsAway = 0);

    // Time

    void Step(int frames = 1);
    /// Longer frames play hours quickly.
    void Run(double seconds, float frameSeconds = kFrameSeconds);
    /// Whether the condition came to hold within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// Runs until the target is shown.
    SceneObject& WaitFor(const Target& target, double maxSeconds = 30);
    /// Runs until the scene is loaded and the loading screen, if any, is gone.
    void WaitForScene(std::string_view name, double maxSeconds = 30);
    void SetPaused(bool paused) { Running().SetPaused(paused); }
    void SetFocused(bool focused) { Running().SetFocused(focused); }
    /// The game is minimised while the clock jumps, forward or back.
    void GoAway(double seconds);
    /// How long a window would now sleep before its next frame: 0 when the game wants one at once.
    double SecondsUntilDue() { return Running().SecondsUntilDue(); }
    /// Plays as a window does that sleeps while the game asks for no frame: each frame lasts until the next one is
    /// due, and at least a frame's time. Answers how many frames that took.
    long RunAtRest(double seconds);

    // Looking

    Stage& GetStage() { return Running().GetStage(); }
    /// The root of the active scene.
    SceneObject& Scene() { return GetStage().Scenes().Active(); }
    /// Prefers a shown object to a hidden one of the same name.
    SceneObject& Find(const Target& target);
    /// The component on the target or below it.
    template <class T>
    T& Find(const Target& target) {
        T* component = Find(target).GetInChildren<T>();
        if (!component) Refuse("find the component of", target, "it has none of that type");
        return *component;
    }
    bool Exists(const Target& target) const { return target.Best() != nullptr; }
    bool IsShown(const Target& target) const;
    bool CanTap(const Target& target) const { return target.ReachablePoint().has_value(); }
    /// The first shown text on the target or below it.
    std::string TextOf(const Target& target);
    /// Whether any shown text contains `part`.
    bool ShowsText(std::string_view part);
    /// The tree of the shown objects and their texts, for finding out why a test fails.
    std::string Describe();
    void SetWindowSize(int width, int height);
    /// Renders the screen. Writes `name`.png only when the environment variable DWELLMIX_SHOTS names a folder.
    Bitmap Screenshot(std::string_view name);

    // Playing. Like a player, each waits up to three seconds for its target to come within reach.

    void Tap(const Target& target);
    void TapAt(Vec2 position);
    void Drag(const Target& from, const Target& to);
    void Drag(const Target& from, Vec2 to);
    /// The parts of a drag, for looking at what happens on the way.
    void Press(const Target& target);
    void PressAt(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Wheel(const Target& target, float notches);
    /// Into the field that was last tapped.
    void Type(std::string_view text);
    void PressKey(Key key);

private:
    [[noreturn]] static void Refuse(std::string_view action, const Target& target, std::string_view reason);
    Game& Running();
    void PlayFrame(float seconds);
    Vec2 Reach(const Target& target);

    std::optional<Game> game_;
    Vec2 pointer_{0};
};

}  // namespace dwellmix
