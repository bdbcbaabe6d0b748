/*
 * Takes the player from the title screen to the GamePlay scene when the play button is clicked.
 */
#include "foundation/startup/login_controller.h"

#include "foundation/startup/scene_controller.h"

namespace dwellmix {

void LoginController::OnBtnPlayClick() {
    SceneController::Instance().LoadScene(SceneName::GamePlay, false);
}

}  // namespace dwellmix
