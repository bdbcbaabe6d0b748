/*
 * Opens the subscription panel and, from there, the outside pages for signing up and for the
 * privacy policy. The sign-up button follows the consent switch.
 */
#include "services/ads/offers/subscribe_controllers.h"

#include "platform/scene/instantiate.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "services/ads/offers/offers_layout.h"

namespace dwellmix {
namespace {

constexpr float kCloseSeconds = 0.2F;

/// The page that a setting names or, while it is empty, the stand-in server's.
void OpenPage(std::string_view setting, const std::string& standInPath) {
    const std::string page = platform::Settings().String(setting);
    // The same setting name serves both lookups: first as a full address, then to find the server
    // that the path is added to.
    platform::OpenUrl(page.empty() ? platform::Settings().Server(setting) + standInPath : page);
}

}  // namespace

void SubscribeController::OnClickSubscribe() {
    Instantiate(BuildSubscribePanel, *canvas);
}

void SubscribePanelController::OnCreate() {
    // No change has been signalled yet, so the button is matched to the switch's initial state
    // here, before the panel shows.
    ToggleValueChange();
    view->Show();
}

void SubscribePanelController::OnClickSendGift() {
    // Consent is checked again here, so the page stays shut even if this is called without the
    // button.
    if (toggle->IsOn()) OpenPage("subscribeUrl", "/pages/subscribe");
}

void SubscribePanelController::OnClickUrl() {
    OpenPage("privacyPolicyUrl", "/pages/privacy");
}

void SubscribePanelController::OnClickClose() {
    view->Discard(kCloseSeconds);
}

}  // namespace dwellmix
