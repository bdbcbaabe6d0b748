// Builds the screens around the login. Each popup starts hidden, and is destroyed when it closes.
#pragma once

#include "services/account/account_alert.h"
#include "services/account/database_controller.h"
#include "services/account/log_out_controller.h"
#include "services/account/login_panel_controller.h"

namespace dwellmix {

/// `parent` lasts the whole run. The controller gets an object of its own, with `AppleSignInController` and its views.
DatabaseController& BuildAccountManagers(SceneObject& parent);
/// Lets a player who has a cloud save log in from the title screen.
void BuildTitleLoginButton(SceneObject& screen);

LoginPanelController& BuildLoginPanel(SceneObject& parent);
LoginPanelController& BuildLoginReward(SceneObject& parent);
LogOutController& BuildLogOutPanel(SceneObject& parent);
AccountAlert& BuildAccountAlert(SceneObject& parent);

}  // namespace dwellmix
