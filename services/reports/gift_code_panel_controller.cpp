#include "services/reports/gift_code_panel_controller.h"

#include "foundation/store/data_controller.h"
#include "platform/scene/instantiate.h"
#include "progression/hud/ui_controller.h"
#include "progression/ports.h"
#include "services/reports/api_controller.h"
#include "services/reports/gift_code_layout.h"

namespace dwellmix {

void GiftCodePanelController::OnSpawn(SceneObject& parent) {
    Instantiate(BuildGiftCodePanel, parent).view->Show();
}

void GiftCodePanelController::OnClickRewardBtn() {
    APIController::Instance().CheckGiftCode(
        giftCodeInput->GetText(),
        [panel = Ref(this)](const KeyValues& gifts) {
            APIController::Instance().StartRoutine(GetGiftPack(panel, gifts));
        },
        WhileAlive(*this, [this](const std::string& message) { GetGiftMessage(message); }));
}

Routine GiftCodePanelController::GetGiftPack(Ref<GiftCodePanelController> panel, KeyValues giftPack) {
    if (panel) panel->Object().Destroy();
    HomeSettings().OnClickClose();
    while (!UIController::instance) co_await WaitFrames();
    UIController::instance->ShowReward(giftPack, true);
    DataController::Instance().MarkChanged();
}

void GiftCodePanelController::GetGiftMessage(const std::string& message) {
    failureText->SetText(message);
    ShowFailure(true);
}

void GiftCodePanelController::ShowFailure(bool failed) {
    sendGiftCodePanel->SetActive(!failed);
    sendFailurePanel->SetActive(failed);
}

}  // namespace dwellmix
