// What the home shop and the event shops share: a popup with a row of stalls, and the stalls of coins and gems.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/scene_object.h"

namespace dwellmix {

class AnimatedPopup;
class ScrollSnapController;
class ShopCoinGemAdsItem;
class ShopCoinGemItem;
class Text;
class UIMainController;

class ShopWindow : public Component {
public:
    /// A stall is named by its panel's number. Its sign, beside the row, leads to it.
    struct Tab {
        Ref<SceneObject> stall;
        Ref<SceneObject> sign;

        void SetActive(bool active) const;
        void MoveToEnd() const;
    };

    Ref<AnimatedPopup> view;
    Ref<Text> title;
    Ref<SceneObject> body;
    Ref<UIMainController> hud;
    Ref<ScrollSnapController> scrollSnap;
    /// By panel number, from 1.
    std::vector<Tab> ShopTab;
    std::vector<Ref<ShopCoinGemItem>> currencyPacks;
    std::vector<Ref<ShopCoinGemAdsItem>> currencyVideos;

    void SetUpCurrencyTiles();
    /// After the delay, scrolls to the panel; a moment later, lifts the HUD's counters above the shop.
    void Present(int panel, float delay);
    void ScrollTo(int panel);
    void Close(std::function<void()> then = {});

    void OnEnable() override;

private:
    Routine Settle(int panel, float delay);
};

}  // namespace dwellmix
