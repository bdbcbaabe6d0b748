// The base of the panels that keep a stack of who is shown.
#pragma once

#include "platform/scene/component.h"

namespace dwellmix {

enum class PanelType {
    none,
    mainMenu,
    salePack,
    setting,
    ItemMessagePanel,
    UnlockFurniture,
    ShopController,
    ItemDecoController,
    ChangeFurniture,
    SelectHouseController,
    LevelSelectorController,
    LanguagesPanel,
    RateUsController,
    StarterPackPanelController,
    DailyRewardController,
    IceCreamController,
    EnergyPanelController,
    CompleteRoomGiftPanel,
    NewRoomPanel,
    RewardPanelController,
    Tutorial,
    QuitGamePanel,
    UpgradeWithRubyPanel,
    GameController,
    Pause,
    LosePanelController,
    WinPanelController,
    FreeItemPanel,
    UseItemPanel,
    BuyOrWatchAdsItemPanel,
    GamePlayBuyRuby,
    RestaurantUnlockPanel,
    KeyPanelController,
    NotepadPanel,
    Sharing,
    VideosAdsPanel,
    quitSalePack,
    DailyOfferPanel,
};

/// While a `Tutorial` panel is on top, other panels neither push nor pop. The stack outlives scene switches.
class BasePanel : public Component {
public:
    dwellmix::PanelType PanelType = dwellmix::PanelType::none;

    /// Takes the type, unless that is `none`, and pushes the panel.
    virtual void OnShow(dwellmix::PanelType type);
    /// Pops the top panel, whichever it is.
    virtual void OnHide();

    static bool IsShowing(dwellmix::PanelType type);
    /// Null when the stack is empty, or its top has gone with its scene.
    static BasePanel* GetCurrentBasePanel();
    static void ClearStack();
};

}  // namespace dwellmix
