// The home screen's shop: the main page, the starter page and the season's packs, and the HUD's buttons for them.
// Its operations are in shop_controller.cpp and, for what the main page sells itself, shop_controller_offers.cpp.
#pragma once

#include <array>
#include <vector>

#include "board/ports.h"
#include "platform/scene/scene_object.h"
#include "progression/ports.h"
#include "services/shop/shop_rules.h"

namespace dwellmix {

class Button;
class GrayAllImage;
class ShopPackageController;
class ShopTabItem_ItemController;
class ShopWindow;
class Text;

class ShopController : public Component, public IHomeShop, public IShopBadge {
public:
    struct DailyOffer {
        Ref<Button> button;
        Ref<GrayAllImage> grey;
        Ref<SceneObject> spawnPoint;
    };
    struct Box {
        Ref<Text> price;
        Ref<SceneObject> spawnPoint;
    };

    /// Null outside the home scene.
    static ShopController* Instance() { return instance_; }
    /// The player has bought or claimed something, at home or in an event.
    static void NotePurchase();

    /// Nothing has been bought or claimed since the main page opened.
    bool CheckShowRelaxCorner = true;
    bool canShowShop = false;

    std::vector<Ref<SceneObject>> goBtnShops;
    /// One dot for each shop button.
    std::vector<Ref<SceneObject>> Notification;
    Ref<SceneObject> CoinNotification, GemNotification;
    Ref<SceneObject> goBtnStarter;
    std::vector<Ref<Text>> txtStarterCountDowns, txtStarterSaleTags;

    Ref<ShopWindow> Contain;
    Ref<SceneObject> mainPage, starterPage, seasonPage;
    std::vector<Ref<ShopPackageController>> SaleOfTheDay, Starter, SSEventPack;
    std::array<DailyOffer, 2> dailyOffers;
    std::vector<Ref<ShopTabItem_ItemController>> slots;
    Ref<Button> btnRefreshAds;
    Ref<Text> txtRefreshAds, txtRefreshAdsQuota;
    std::array<Box, ShopTabBoxID.size()> boxes;
    std::vector<Ref<Text>> txtDayEnds;
    Ref<Text> txtHalfDayEnd;

    ShopController() { instance_ = this; }

    bool CanShowShop() const override { return canShowShop; }
    bool IsShopOpen() const override;
    bool CanOfferRelaxCorner() const override { return CheckShowRelaxCorner; }
    void SetUpShopButton() override;
    void CheckBtnStarterPack();
    void CheckNotification() override;

    void OnShow(ShopPage page) override { OnShow(ShopPanel(page)); }
    void OnShow(ShopPanel panel);
    void OnShowShopAtHome() override { OnShow(ShopPanel::Sale); }
    void OnShowShopIngame() override;
    void OnShowSeasonSale() override { ShowSSEventPack(); }
    void ShowStarterPack() override;
    void ShowSSEventPack();
    void OnHide();

    void OnClickOfferWall();
    void OnBtnDailyOfferClick(std::size_t offer);
    void OnBtnRefreshGemClick();
    void OnBtnRefreshAdsClick();
    void OnBtnBoxClick(std::size_t box);

private:
    void OpenPage(SceneObject& page, const char* titleKey);
    Routine CountDownStarter();

    void SetUpData();
    void SetUpSalePacks(const std::vector<Ref<ShopPackageController>>& tiles);
    void SetUpSlots();
    void SetUpBoxes();
    void ShowRefreshAdsQuota(int quota);
    void CloseDailyOffer(std::size_t offer);
    void ClaimDailyOffer(std::size_t offer);
    void RerollSlots();
    int PriceOfBox(std::size_t box) const;
    Routine CountDownShop();

    static inline Ref<ShopController> instance_;

    bool isCountDownStarter = false;
    bool isShowStarter = false;
    /// Filled when the boxes are first shown.
    std::vector<int> ShopTabBoxBaseCost;
    double lastVideoRefresh_ = 0;
    RoutineHandle countDown_;
};

}  // namespace dwellmix
