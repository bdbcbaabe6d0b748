/*
 * Runs the popup that the shops share: it fades the body in, brings a chosen stall into view, and
 * moves the HUD's counters above the popup and back. `Present` starts the `Settle` routine, and
 * `Close` must end it before handing the counters back.
 */
#include "services/shop/shop_window.h"

#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/kit/theme.h"
#include "progression/hud/ui_main_controller.h"
#include "progression/widgets/scroll_controllers.h"
#include "services/shop/tiles/shop_coin_gem_ads_item.h"
#include "services/shop/tiles/shop_coin_gem_item.h"

namespace dwellmix {
namespace {

constexpr float kLiftCountersDelay = 0.4F;
constexpr float kFadeInSeconds = 0.55F;
constexpr float kCloseSeconds = 0.15F;

}  // namespace

void ShopWindow::Tab::SetActive(bool active) const {
    stall->SetActive(active);
    sign->SetActive(active);
}

void ShopWindow::Tab::MoveToEnd() const {
    stall->BringToFront();
    sign->BringToFront();
}

void ShopWindow::OnEnable() {
    // What is still fading in may wait for its textures, and the stalls have too many for the popup's own short fade.
    tween::Kill(*body);
    // Set only once the old fade is dead, or both would drive the same alpha.
    body->alpha = 0;
    tween::Fade(*body, 1, kFadeInSeconds).SetEase(Ease::OutCubic).SetRealTime();
}

void ShopWindow::SetUpCurrencyTiles() {
    for (const auto& tile : currencyPacks) tile->SetUpData();
    for (const auto& tile : currencyVideos) tile->SetUpData();
}

void ShopWindow::Present(int panel, float delay) {
    StartRoutine(Settle(panel, delay));
}

void ShopWindow::ScrollTo(int panel) {
    scrollSnap->ReDstance();
    scrollSnap->MoveToObject(std::to_string(panel));
}

void ShopWindow::Close(std::function<void()> then) {
    // Without this, a `Settle` still waiting would lift the counters again after the next line has
    // put them back.
    StopAllRoutines();
    hud->ChangeTopLeftCanvas(layer::kHud);
    view->Hide(kCloseSeconds, std::move(then));
}

Routine ShopWindow::Settle(int panel, float delay) {
    // With a delay of 0.3, the scroll comes at 0.3 seconds and the counters rise at 0.7.
    co_await WaitSeconds(delay);
    ScrollTo(panel);
    co_await WaitSeconds(kLiftCountersDelay);
    hud->ChangeTopLeftCanvas(layer::kSecondPopup + 1);
}

}  // namespace dwellmix
