// One run of the game on a platform, the same in the window and in the tests. There is one at a time.
#pragma once

#include "platform/platform.h"
#include "platform/scene/stage.h"

namespace dwellmix {

class Game {
public:
    /// Installs the platform, which must outlive the game, and makes an empty stage.
    explicit Game(Platform& platform);
    ~Game();

    /// Has the first frame load the start-up scene.
    void Launch();
    /// One frame. While the game is paused, only its web requests move on.
    void Step(float realSeconds);
    /// Real seconds until the game next needs a step, if neither the player nor another thread does anything first:
    /// 0 for the next frame, infinity for none.
    double SecondsUntilDue() const;
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// The player is leaving: a pause, and a moment for what that sends to arrive.
    void Close();

    Stage& GetStage() { return stage_; }

private:
    void ApplyLanguage();
    /// Writes the preferences, unless the save on disk is behind the game: then they wait for it.
    void SavePreferences();

    Platform& platform_;
    InstalledPlatform installed_;
    Stage stage_;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace dwellmix
