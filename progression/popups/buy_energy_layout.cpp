/*
 * Builds the energy popup from two offer cards side by side, the full refill on the left and the
 * small video portion on the right, and connects their buttons and labels to the controller.
 * Nothing here decides which offer is open; the controller does that each time it is shown.
 */
#include "progression/popups/buy_energy_layout.h"

#include "foundation/widgets/image_effects.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using kit::Material;

// The free button and the price button of the refill card both use this place, so they cover each
// other, and OnShow activates exactly one of them.
constexpr Placement kButtonPlace{{0, 84}, {340, 116}, anchor::Bottom};

SceneObject& AddOffer(SceneObject& body, const char* name, const char* plate, const char* art, int energy, float x) {
    SceneObject& card = kit::Plate(body, name, plate, {{x, 268}, {420, 520}, anchor::Bottom}).Object();
    kit::Icon(card, "Glow", "glow", {.at = {0, 110}, .size = {340, 300}});
    kit::Icon(card, "Picture", art, {.at = {0, 110}});
    // The amount comes from the constant that the controller pays out, so the card and the reward
    // cannot differ: "+100" and "+10".
    kit::Label(card, "Amount", kit::Face(64, Material::Sky), {.at = {0, -58}, .size = {340, 0}})
        .SetText(fmt::format("+{}", energy));
    return card;
}

}  // namespace

BuyEnergyController& BuildBuyEnergy(SceneObject& parent, IHud& hud) {
    const auto popup = kit::Popup(parent, "BuyEnergy", "txt_energy", {1020, 770});
    auto& panel = popup.root.Add<BuyEnergyController>();
    panel.view = popup.view;
    panel.hud = hud;
    popup.close.OnClick(panel, &BuyEnergyController::OnHide);
    kit::Label(popup.body, "Caption", kit::Note(32), {{0, -46}, {860, 60}, anchor::Top}, "txt_energy_des");

    SceneObject& refill =
        AddOffer(popup.body, "Refill", "card_gold", "energy_refill", BuyEnergyController::kRefill, -224);
    const auto gift = kit::TextButton(refill, "Free", Material::Leaf, "txt_free", kButtonPlace);
    gift.button.OnClick(panel, &BuyEnergyController::OnBtnFreeEnergyClick);
    panel.btnFree = gift.root;
    const auto buy = kit::PriceButton(refill, "Buy", Material::Leaf, "icon_gem", kButtonPlace);
    buy.button.OnClick(panel, &BuyEnergyController::OnBtngemClick);
    panel.btnBuy = buy.root;
    panel.txtGem = buy.price;

    SceneObject& sip = AddOffer(popup.body, "Sip", "card", "energy_sip", BuyEnergyController::kVideoEnergy, 224);
    const auto video = kit::TextButton(sip, "Video", Material::Plum, "txt_free", kButtonPlace, "icon_video");
    video.button.OnClick(panel, &BuyEnergyController::OnbtnFreeClick);
    panel.freeGai = video.root.Add<GrayAllImage>();
    // The button's own caption doubles as the countdown: the controller writes the remaining time
    // into it and later puts the key back.
    panel.txtAdsCoolDown = video.label;
    // The controller shows and hides the badge through this label's parent, so the label has to
    // stay directly under the badge.
    panel.txtRemainQuota = kit::Badge(sip, "Quota", Material::Coral, {{160, 134}, {58, 58}, anchor::Bottom}).label;
    return panel;
}

}  // namespace dwellmix
