// One of the home shop's six item slots, sold for coins or gems or claimed by video.
#pragma once

#include <string>

#include "foundation/ports.h"
#include "platform/scene/scene_object.h"

namespace dwellmix {

class Button;
class GrayAllImage;
class Image;
class Text;
class VideoCooldown;
struct ShopItemData;

class ShopTabItem_ItemController : public Component {
public:
    int Slot = 0;
    std::string AdsName = AdPlacement::ShopItem;

    Ref<Image> icon;
    Ref<Text> txtCount;
    Ref<Button> btnAds;
    Ref<Button> btnCost;
    Ref<Image> currencyIcon;
    Ref<Text> txtCost;
    Ref<VideoCooldown> cooldown;
    Ref<GrayAllImage> grey;

    /// A slot with nothing to offer hides its tile.
    void SetUpData();
    void OnBtnCostClic();
    void OnBtnAdsClick();
    void OnBtnInfoClick();

private:
    /// Looked up each time, since a re-roll or a login replaces the record.
    ShopItemData* sid() const;
    double& LastVideoClaim() const;
    void Claim(ShopItemData& offer);
};

}  // namespace dwellmix
