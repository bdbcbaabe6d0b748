// A player who knows nothing of any tutorial and only does what the screen shows: reads on, confirms a card, copies the
// hand's tap or drag, or taps where the arrow points.
#pragma once

#include "tests/support/headless_game.h"

namespace dwellmix {

class ScreenFollower {
public:
    explicit ScreenFollower(HeadlessGame& game) : game_(game) {}

    /// Called with the screen as the player sees it just before acting.
    std::function<void()> onLook;
    /// Also follows the hand and the arrow that only hint, such as the hand on the first producer.
    bool followsHints = false;

    /// Waits for the screen to ask for something, and does it. False when it asked for nothing in that time.
    bool Follow(double patienceSeconds = 8);
    /// Throws when the screen stops asking, or never stops, before the goal is reached.
    void FollowUntil(const std::function<bool()>& goal);
    /// The overlay, story or card that is up; null when there is none.
    static SceneObject* Overlay();

private:
    /// Whether there was anything to do.
    bool Act();
    bool Copy(const Ref<SceneObject>& hand);
    void Look() const;

    HeadlessGame& game_;
};

}  // namespace dwellmix
