/*
 * Builds the gift-code popup as two pages in one body, one for typing the code and one for a
 * failure, and ties their buttons to the controller. Each builder also fills the controller's
 * references to its page, which the controller then uses unchecked. Both pages fill the body, so
 * just one should be active at a time.
 */
#include "services/reports/gift_code_layout.h"

#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

constexpr Placement kPicture{{-320, -6}, {360, 410}};
// The x of all that stands beside the picture, on both pages.
constexpr float kColumn = 196;
constexpr Placement kButton{{kColumn, -150}, {380, 116}};

void AddEntry(SceneObject& body, GiftCodePanelController& panel) {
    SceneObject& page = body.AddChild("Entry", Placement::Fill());
    panel.sendGiftCodePanel = page;
    SceneObject& picture = kit::Plate(page, "Picture", "well_gold", kPicture).Object();
    kit::Rays(picture, {.size = {340, 340}});
    kit::Icon(picture, "Gift", "gift_code_parcel");
    kit::Twinkle(picture, {.size = {280, 300}});

    kit::Label(page, "Text", kit::Note(34), {{kColumn, 144}, {580, 100}}, "txt_gift_code_des");
    panel.giftCodeInput = kit::TextField(page, "Code", "txt_gift_code_hint", {{kColumn, 10}, {580, 108}});
    // Submitting the field and pressing the button run the same handler, so either one sends the
    // code.
    panel.giftCodeInput->Submitted.Connect(panel, &GiftCodePanelController::OnClickRewardBtn);
    kit::TextButton(page, "Send", kit::Material::Leaf, "txt_claim", kButton)
        .button.OnClick(panel, &GiftCodePanelController::OnClickRewardBtn);
}

void AddFailure(SceneObject& body, GiftCodePanelController& panel) {
    SceneObject& page = body.AddChild("Failure", Placement::Fill());
    panel.sendFailurePanel = page;
    SceneObject& picture = kit::Plate(page, "Picture", "well_mint", kPicture).Object();
    kit::Icon(picture, "Guide", "guide_think", {{0, 4}, {318, 392}, anchor::Bottom, {0.5F, 0}});

    SceneObject& card = kit::Plate(page, "Card", "card", {{kColumn, 66}, {600, 266}}).Object();
    panel.failureText = kit::Label(card, "Message", kit::Note(34), Placement::Fill(Insets::All(30)));
    // The message can be the server's own text, so any markup in it is shown as plain characters.
    panel.failureText->style.rich = false;
    kit::TextButton(page, "Retry", kit::Material::Sky, "txt_try_again", kButton)
        .button.OnClick(panel, &GiftCodePanelController::OnClickRetryBtn);
    // The entry page comes first. ShowFailure later switches the two pages in opposite directions.
    page.SetActive(false);
}

}  // namespace

GiftCodePanelController& BuildGiftCodePanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "GiftCodePanel", "txt_gift_code", kit::kOverPopupSize);
    popup.root.sortingOrder = layer::kSecondPopup;
    auto& panel = popup.root.Add<GiftCodePanelController>();
    // Needed before the panel is returned: OnSpawn calls Show on it at once.
    panel.view = popup.view;
    popup.close.OnClick(panel, &GiftCodePanelController::OnClickClose);
    AddEntry(popup.body, panel);
    AddFailure(popup.body, panel);
    return panel;
}

}  // namespace dwellmix
