/*
 * Hands the home screen's account calls on to the single `DatabaseController`, and builds the
 * account popups under whichever parent the caller gives. It holds no state and keeps no hold on a
 * popup after showing it.
 */
#include "services/account/home_account_link.h"

#include "services/account/account_layout.h"
#include "services/account/database_controller.h"
#include "services/reports/gift_code_panel_controller.h"

namespace dwellmix {

void HomeAccountLink::CheckSilentLogin() {
    DatabaseController::Instance().CheckSilentLogin();
}

void HomeAccountLink::GetFBUserName() {
    DatabaseController::Instance().GetFBUserName();
}

void HomeAccountLink::GetFacebookProfilePicture() {
    DatabaseController::Instance().GetFacebookProfilePicture();
}

void HomeAccountLink::LogOutFacebook() {
    DatabaseController::Instance().LogOutFacebook();
}

void HomeAccountLink::ShowLoginPopup(SceneObject& parent) {
    Instantiate(BuildLoginPanel, parent).view->Show();
}

void HomeAccountLink::ShowLoginReward(SceneObject& parent) {
    Instantiate(BuildLoginReward, parent).view->Show();
}

void HomeAccountLink::ShowLogOut(SceneObject& parent) {
    Instantiate(BuildLogOutPanel, parent).view->Show();
}

// Unlike the popups above, this panel is not instantiated and shown here: its own `OnSpawn` does
// all that is needed with the parent.
void HomeAccountLink::ShowGiftCode(SceneObject& parent) {
    GiftCodePanelController::OnSpawn(parent);
}

}  // namespace dwellmix
