#include "services/reports/gift_code_panel_controller.h"

#include <algorithm>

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
    // The server has spent the code. Until the home screen pays the gifts, they are owed, so that a run that ends
    // elsewhere has the reward panel offer them at the next start.
    KeyValues& owed = DataController::Instance().GetGameData().RewardsOwed;
    owed.insert(owed.end(), giftPack.begin(), giftPack.end());
    DataController::Instance().MarkChanged();
    if (panel) panel->Object().Destroy();
    HomeSettings().OnClickClose();
    while (!UIController::instance) co_await WaitFrames();
    // A login may have put another save in place meanwhile: it is that one that the gifts are paid into.
    KeyValues& stillOwed = DataController::Instance().GetGameData().RewardsOwed;
    for (const KeyValue& gift : giftPack) {
        if (const auto found = std::ranges::find(stillOwed, gift); found != stillOwed.end()) stillOwed.erase(found);
    }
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
