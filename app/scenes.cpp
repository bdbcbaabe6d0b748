/*
 * Ties each scene name to the function that builds it. Registering builds nothing: Game::Launch
 * registers them all and then loads the start-up scene by name.
 */
#include "app/scenes.h"

#include "app/event_scenes.h"
#include "app/home_scene.h"
#include "app/wiring.h"
#include "foundation/startup/loading_scene_layout.h"
#include "foundation/startup/login_layout.h"
#include "foundation/startup/managers.h"
#include "foundation/startup/scene_controller.h"
#include "platform/scene/scenes.h"
#include "services/account/account_layout.h"

namespace dwellmix {
namespace {

void BuildStartUpScene(SceneObject& root) {
    AddTitleBackdrop(root);
    AddManagers(root);
}

void BuildTitleScene(SceneObject& root) {
    // The login button belongs to the account service, so it is added here to the object that the
    // login scene returns.
    BuildTitleLoginButton(BuildLoginScene(root).Object());
}

}  // namespace

void RegisterScenes(Scenes& scenes) {
    // This name must match the one that Game::Launch loads.
    scenes.Register(kStartUpScene, BuildStartUpScene);
    scenes.Register(SceneName::Login, BuildTitleScene);
    scenes.Register(SceneName::Loading, BuildLoadingScene);
    scenes.Register(SceneName::GamePlay, BuildHomeScene);
    scenes.Register(SceneName::GamePlayEvent, BuildTimedEventScene);
    scenes.Register(SceneName::GamePlaySeasonEvent, BuildSeasonEventScene);
}

}  // namespace dwellmix
