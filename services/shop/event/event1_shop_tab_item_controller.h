// An event's item, sold at a price that rises with each purchase during the event.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class Image;
class Text;

class Event1ShopTabItem_ItemController : public Component {
public:
    /// Which of the event record's counters is this tile's.
    int Slot = 0;
    std::string ItemID;
    /// Only shown: a purchase grants one item.
    int number = 1;
    int BaseCost = 0;
    int Step = 0;
    int MaxCost = 0;
    bool isGemCost = false;
    /// Analytics names carry the event's prefix.
    bool isEvent = true;

    Ref<Image> icon;
    Ref<Image> currencyIcon;
    Ref<Text> txtCost;
    Ref<Text> txtNumber;

    void SetUpData();
    void OnBtnBuyClick();
    void OnBtnInfoClick();

private:
    int CurrentCost = 0;
};

}  // namespace dwellmix
