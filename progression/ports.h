// What the home screen needs from the features that plug into it. Unbound, each role does nothing and answers "no".
#pragma once

#include <string>

#include "foundation/ports.h"
#include "platform/clock.h"

namespace dwellmix {

class SceneObject;

/// Whoever coaches the player through the home screen. Positions are in the world.
class IHomeCoach {
public:
    virtual ~IHomeCoach() = default;

    /// Both say whether they took the screen over.
    virtual bool CheckFirstTutorial() { return false; }
    virtual bool CheckFirstMergeTutorial() { return false; }
    virtual void CheckLevelUpTutorial() {}
    virtual void CheckInventoryTutorial() {}
    virtual void BtnPlayTutorial(const std::string& /*textKey*/) {}
    virtual void TutCoreLoop() {}
    /// The timed events' panel has opened.
    virtual void ShowTutEvent2() {}
    /// The card of `TutCoreLoop` on its own, at the player's request: its button only closes it.
    virtual void ShowCoreLoopCard(SceneObject& /*parent*/) {}
    virtual void ActivePassiveArrow(Vec2 /*position*/, float /*rotationZ*/, bool /*deActiveOnUpdate*/) {}
    virtual void DeAcvitePassiveTutorial(bool /*deActiveArrow*/) {}
    virtual void SetupPopup(bool /*open*/) {}
};

class IHomeSettings {
public:
    virtual ~IHomeSettings() = default;

    /// Opens the panel.
    virtual void Init() {}
    virtual void OnOpenRateUs() {}
    /// Closes the panel, as after a gift code has been accepted.
    virtual void OnClickClose() {}
};

/// It shows and hides the HUD's shop buttons itself, and their dots as the board's `IShopBadge`.
class IHomeShop {
public:
    virtual ~IHomeShop() = default;

    virtual bool CanShowShop() const { return false; }
    virtual bool IsShopOpen() const { return false; }
    /// The player bought and claimed nothing on the last visit.
    virtual bool CanOfferRelaxCorner() const { return false; }
    virtual void OnShow(ShopPage /*page*/) {}
    /// The room's shop button, the board's, and the season-sale button.
    virtual void OnShowShopAtHome() {}
    virtual void OnShowShopIngame() {}
    virtual void OnShowSeasonSale() {}
    virtual void SetUpShopButton() {}
    virtual void ShowStarterPack() {}
};

class IFreeVideos {
public:
    virtual ~IFreeVideos() = default;

    virtual void CheckEnableButton() {}
    /// The shop has closed. Says whether the ladder took the chance to open.
    virtual bool CheckShowRelaxCorner() { return false; }
};

class INoAdsOffer {
public:
    virtual ~INoAdsOffer() = default;

    /// Decides afresh whether its button shows.
    virtual void Init() {}
};

class IHomeEvents {
public:
    virtual ~IHomeEvents() = default;

    virtual void OnBtnPlayEventClick() {}
    virtual void OnBtnPlaySeasonEventClick() {}
    /// For the tutorial: these press an event's Go on the open panel, and then Yes on its confirmation.
    virtual void OnBtnGoCLick(int /*EventID*/) {}
    virtual void OnBtnConfirmYesClick() {}
    virtual void ShowSeasonIntro(SceneObject& /*parent*/) {}
    /// Local time. Without a season it lies in the past.
    virtual DateTime SeasonEndDate() const { return {}; }
};

class IHomeAccount {
public:
    virtual ~IHomeAccount() = default;

    virtual void CheckSilentLogin() {}
    virtual void ShowLoginPopup(SceneObject& /*parent*/) {}
    virtual void ShowLoginReward(SceneObject& /*parent*/) {}
    /// Asks before logging out.
    virtual void ShowLogOut(SceneObject& /*parent*/) {}
    virtual void ShowGiftCode(SceneObject& /*parent*/) {}
    /// Answers by writing `PanelLevelController::txtPlayerName`.
    virtual void GetFBUserName() {}
    /// Answers by storing the picture and calling `ProfilePicController::LoadProfilePicture`.
    virtual void GetFacebookProfilePicture() {}
    /// At once, whichever the provider.
    virtual void LogOutFacebook() {}
};

inline IHomeCoach& HomeCoach() {
    return Port<IHomeCoach>::Get();
}
inline IHomeSettings& HomeSettings() {
    return Port<IHomeSettings>::Get();
}
inline IHomeShop& HomeShop() {
    return Port<IHomeShop>::Get();
}
inline IHomeEvents& HomeEvents() {
    return Port<IHomeEvents>::Get();
}
inline IHomeAccount& HomeAccount() {
    return Port<IHomeAccount>::Get();
}

}  // namespace dwellmix
