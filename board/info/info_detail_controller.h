// The bar under a board that describes the selected item and offers what can be done with it.
// What it shows is in info_detail_controller.cpp, and what its buttons do in info_detail_controller_actions.cpp.
#pragma once

#include <string>
#include <vector>

#include "foundation/clock/global_timer.h"
#include "foundation/ports.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text.h"

namespace dwellmix {

class GrayAllImage;
class IItem;

class InfoDetailController : public Component, public ITimer {
public:
    /// Where the bar of another board differs. As they stand, these are the main board's.
    struct Policy {
        ShopPage gemShop = ShopPage::Gems;
        /// Seconds between two videos that shorten a recharge.
        int videoCooldown = 30;
        /// Otherwise quota is enough for that video to be offered.
        bool needsLoadedVideo = false;
        bool reportsGemsSpent = true;
        bool selectsFreedItem = true;
        /// Cobwebs wait for their task, and the first blue chest is a cheap lesson.
        bool teachesBeginner = true;
    };

    /// `BtnSell` asks first; `BtnSell2` sells at once.
    Ref<SceneObject> BtnSell, BtnSell2, BtnSellConfirm, BtnUndo;
    Ref<SceneObject> BtnSpeedUp, BtnSpeedUpAds, btnUnlock, btnUnlockBubbleAds, BtnOpenChest;
    Ref<SceneObject> BtnInfoDetail, BtnInfoDetailDisable;
    Ref<SceneObject> IntroduceText, Info, UndoSell;
    /// Below `Info`: the room of the description, for which another bar may show something else.
    Ref<SceneObject> ObjBackground;
    Ref<Image> icon, soldIcon;
    Ref<Text> txtInfoName, txtLevel, txtInfoDes, txtSold;
    Ref<Text> txtSellPreice, txtSellPreice1, txtBtnSellConfirmCooldown;
    Ref<Text> txtSpeedUpCost, txtBtnSpeedUpTitle, txtSpeedUpAdsCooldown;
    Ref<Text> txtUnlockCost, txtbtnUnlockCooldown, txtOpenTime;
    Ref<GrayAllImage> gaiBtnSpeedUpAds;
    Ref<Button> ButtonSpeedUpAds;

    /// Null for no item.
    void SetUpData(ItemRecord record);
    /// Redraws only if this is the record shown.
    void ReSetUpData(const ItemRecord& record);
    /// Redraws, which makes a sale final and takes back the question whether to sell.
    virtual void ResetData();
    const ItemRecord& Shown() const { return iid; }

    void OnBtnInfoClick();
    void OnBtnBtnOpenChestClick();
    void OnBtnSellClick();
    void OnBtnConfirmSellClick();
    void OnBtnUndoSellClick();
    void OnBtnSpeedUpClick();
    void OnBtnSpeedAdsClick();
    void OnBtnUnlockClick();
    void OnBtnUnlockAdsClick();
    /// Opens the chest for as much of its price as the player has.
    void OnBtnSpeedUpTutorialClick();
    /// Frees the item at no cost.
    void OnUnlockBubbleTutorialClick();

    void OnStart() override;
    void OnTick() override;

protected:
    void HideButtons() const;

    Policy policy;
    ItemRecord iid;
    /// Null with `iid`; a blank row for an id that the table lacks.
    const ItemDataBase* idb = nullptr;

private:
    /// Text keys, a line each.
    using Description = std::vector<std::string>;

    void ShowItem();
    void OfferForBubble(Description& description);
    void OfferForCobweb(Description& description);
    void OfferForFreeItem(Description& description);
    void OfferSale() const;
    void OfferSpeedUp();
    void SetCost(int cost);
    void ShowCountdowns();
    void DoCheckSpeedUpAds() const;
    void ShowSellCountdown() const;

    /// Null once the item has left the board.
    IItem* ShownItem() const;
    bool IsBlueChestLesson() const;
    /// Opens the shop when the player has too few.
    bool PayGems(int price, const std::string& spentOn) const;
    void Free(ItemRecord record);
    void ShortenRecharge(const ItemRecord& record);

    /// In gems.
    int cost_ = 0;
    int unlockCost_ = 0;
    bool canShowAds_ = false;
    /// The coins of a sale that can still be undone.
    int coinSell_ = 0;
    int countDownConfirm_ = 0;
};

}  // namespace dwellmix
