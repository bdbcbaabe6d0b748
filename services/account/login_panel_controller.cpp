#include "services/account/login_panel_controller.h"

#include "foundation/store/data_controller.h"
#include "progression/hud/ui_controller.h"
#include "progression/ports.h"
#include "services/account/database_controller.h"

namespace dwellmix {

void LoginPanelController::OnClickLogIn() {
    DatabaseController::Instance().LoginWithFaceBook(false, false);
    OnClickClose();
}

void LoginPanelController::OnClickLogInApple() {
    DatabaseController::Instance().LoginWithAppleID();
    OnClickClose();
}

void LoginPanelController::OnClickClose() {
    view->Discard([] { HomeCoach().SetupPopup(false); });
}

void LoginPanelController::OnClickClaim() {
    view->Discard([] {
        // The offer is made whenever the curtains open, so a second popup may have lain beneath this one.
        if (std::exchange(DataController::Instance().GetGameData().hasClaimLoginReward, 1)) return;
        UIController::instance->ShowReward(LoginReward(), false);
    });
}

}  // namespace dwellmix
