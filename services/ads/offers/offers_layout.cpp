/*
 * Builds the buttons and panels for the no-ads offer and the subscription invitation. Each builder
 * adds a controller to the root of what it makes, fills in the references and connects the clicks.
 * A button's controller keeps the canvas, and on a click has the matching panel built there. The
 * panels' OnCreate methods use these references at once, so a builder must set them all before it
 * returns.
 */
#include "services/ads/offers/offers_layout.h"

#include "foundation/widgets/kit.h"
#include "progression/hud/home_hud_layout.h"

namespace dwellmix {
namespace {

using kit::Material;

// Both choice cards use this placement, measured from the card's own bottom edge, so their buttons
// line up.
constexpr Placement kChoiceButton{{0, 92}, {380, 116}, anchor::Bottom};

// Refers to scene objects that belong to the panel. It serves only while the panel is being built.
struct ChoiceCard {
    SceneObject& root;
    Text& text;
};

ChoiceCard AddChoice(SceneObject& body, std::string name, std::string_view plate, std::string_view picture, float x) {
    SceneObject& card = kit::Plate(body, std::move(name), plate, {{x, 284}, {500, 556}, anchor::Bottom}).Object();
    // The glow is added before the picture so that it lies behind it.
    kit::Icon(card, "Glow", "glow", {{0, -150}, {300, 300}, anchor::Top});
    kit::Icon(card, "Picture", picture, {{0, -146}, {250, 250}, anchor::Top});
    // The label is left without a text, because the two cards get theirs at different times.
    return {card, kit::Label(card, "Text", kit::Note(33), {{0, -54}, {440, 124}})};
}

}  // namespace

NoAdsBtnController& BuildNoAdsButton(SceneObject& slot, SceneObject& canvas) {
    const auto tile =
        kit::TileButton(slot, "NoAds", Material::Teal, "ads_banned", "txt_no_ads", {.size = kOfferTileSize});
    auto& offer = tile.root.Add<NoAdsBtnController>();
    offer.canvas = canvas;
    tile.button.OnClick(offer, &NoAdsBtnController::OnClickShowNoAdsPanel);
    return offer;
}

NoAdsPanelController& BuildNoAdsPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "NoAdsPanel", "txt_no_ads", {1160, 800});
    auto& panel = popup.root.Add<NoAdsPanelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &NoAdsPanelController::OnClickClose);
    kit::Label(popup.body, "Question", kit::Ink(36), {{0, -46}, {1000, 56}, anchor::Top}, "txt_no_ads_question");

    // The cards are 500 wide with centres 528 apart, at -264 and 264, which leaves a gap of 28
    // between them.
    const ChoiceCard spell = AddChoice(popup.body, "Spell", "card", "ads_napping", -264);
    // The controller fills this in, since the length of the spell comes from the ad settings.
    panel.spellText = spell.text;
    // The button is kept because OnCreate disables it when no video can be shown.
    panel.videoButton = kit::TextButton(spell.root, "Watch", Material::Plum, "txt_watch", kChoiceButton, "icon_video")
                            .button.OnClick(panel, &NoAdsPanelController::OnClickVideoAds);

    const ChoiceCard forGood = AddChoice(popup.body, "ForGood", "card_gold", "ads_banned", 264);
    forGood.text.SetKey("txt_no_ads_for_good");
    // No reference is kept to this button, as the controller never changes it.
    kit::TextButton(forGood.root, "Buy", Material::Leaf, "txt_shop", kChoiceButton, "icon_shop")
        .button.OnClick(panel, &NoAdsPanelController::OnClickBuyNoInterstitialAds);
    return panel;
}

SubscribeController& BuildSubscribeButton(SceneObject& slot, SceneObject& canvas) {
    Button& button = kit::RoundButton(slot, "Subscribe", Material::Sky, "ads_letter", {.size = {100, 100}});
    // The controller goes on the button's own object, so switching that object off through
    // SetSubscribeBtnActive hides the button too.
    auto& subscribe = button.Object().Add<SubscribeController>();
    subscribe.canvas = canvas;
    button.OnClick(subscribe, &SubscribeController::OnClickSubscribe);
    return subscribe;
}

SubscribePanelController& BuildSubscribePanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "SubscribePanel", "txt_subscribe_title", {1160, 780});
    auto& panel = popup.root.Add<SubscribePanelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &SubscribePanelController::OnClickClose);

    kit::Icon(popup.body, "Picture", "ads_open_letter", {{190, -166}, {310, 310}, anchor::TopLeft});
    kit::Label(popup.body, "Invitation", kit::Note(38, TextAlign::Left), {{170, -170}, {660, 240}, anchor::Top},
               "txt_subscribe_invitation");

    SceneObject& card = kit::Plate(popup.body, "Agreement", "card", {{0, -80}, {1020, 146}}).Object();
    panel.toggle = kit::Switch(card, "Consent", {.at = {110, 4}, .anchor = anchor::Left});
    // The new value is ignored because ToggleValueChange reads the switch itself, which lets
    // OnCreate call it as well. It uses sendGiftBtn, which is set further down, so nothing may
    // flip the switch before then.
    panel.toggle->Changed.Connect(panel, [&panel](bool) { panel.ToggleValueChange(); });
    kit::Label(card, "Text", kit::Note(30, TextAlign::Left), Placement::Fill({216, 14, 30, 22}),
               "txt_subscribe_consent");

    // The policy can be opened without consent, so that it can be read before deciding. Only the
    // sign-up button depends on the switch.
    kit::TextButton(popup.body, "Privacy", Material::Sky, "txt_privacy_policy",
                    {{-250, 76}, {440, 116}, anchor::Bottom})
        .button.OnClick(panel, &SubscribePanelController::OnClickUrl);
    panel.sendGiftBtn =
        kit::TextButton(popup.body, "SignUp", Material::Leaf, "txt_subscribe", {{250, 76}, {440, 116}, anchor::Bottom})
            .button.OnClick(panel, &SubscribePanelController::OnClickSendGift);
    return panel;
}

}  // namespace dwellmix
