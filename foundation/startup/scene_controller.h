// Switches between the game's scenes, behind the loading screen.
#pragma once

#include <string>

#include "foundation/toolkit/manager.h"

namespace dwellmix {

namespace SceneName {
inline constexpr char Login[] = "Login";
inline constexpr char Loading[] = "Loading";
inline constexpr char GamePlay[] = "GamePlay";
inline constexpr char GamePlayEvent[] = "GamePlayEvent";
inline constexpr char GamePlaySeasonEvent[] = "GamePlaySeasonEvent102";
}  // namespace SceneName

class LoadingSceneController;

class SceneController : public Manager<SceneController> {
public:
    /// Dropped while another switch runs.
    void LoadScene(std::string sceneName, bool saveData);
    /// At once, with no loading screen.
    static void LoadSceneLogIn();
    bool IsLoading() const { return isLoading_; }

private:
    Routine Switch(std::string sceneName);
    Routine LoadQueuedBundles();
    Routine FinishBar();
    void ShowProgress(float share) const;

    bool isLoading_ = false;
    Ref<LoadingSceneController> screen_;
};

}  // namespace dwellmix
