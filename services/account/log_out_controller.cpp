/*
 * Logs the player out, then has the HUD's level panel show the account, if there is a HUD, and
 * discards the popup.
 */
#include "services/account/log_out_controller.h"

#include "progression/hud/ui_controller.h"
#include "progression/level/panel_level_controller.h"
#include "services/account/database_controller.h"

namespace dwellmix {

void LogOutController::OnClickLogOut() {
    DatabaseController::Instance().LogOutFacebook();
    if (const UIController* hud = UIController::instance) hud->PanelLevelController->ShowAccount();
    OnClickClose();
}

}  // namespace dwellmix
