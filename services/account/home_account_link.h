// What the home screen and its panels reach the account through.
#pragma once

#include "platform/scene/component.h"
#include "progression/ports.h"

namespace dwellmix {

class HomeAccountLink : public Component, public IHomeAccount {
public:
    void CheckSilentLogin() override;
    void GetFBUserName() override;
    void GetFacebookProfilePicture() override;
    void LogOutFacebook() override;

    void ShowLoginPopup(SceneObject& parent) override;
    void ShowLoginReward(SceneObject& parent) override;
    void ShowLogOut(SceneObject& parent) override;
    void ShowGiftCode(SceneObject& parent) override;
};

}  // namespace dwellmix
