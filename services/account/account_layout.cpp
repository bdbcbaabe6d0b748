/*
 * Builds the login screens from the shared kit and wires their buttons to the controllers. The
 * popup builders work alike: make the popup, add the controller to its root, hand it the view,
 * connect the close button, then fill the body. The controller sits on the popup's root, so it
 * lives as long as the buttons that call it. The login overlay is passed on as a builder and made
 * only when a login needs it.
 */
#include "services/account/account_layout.h"

#include "foundation/widgets/kit.h"
#include "foundation/widgets/text_animation.h"
#include "progression/popups/messages_layout.h"
#include "progression/ports.h"
#include "services/account/apple_sign_in_controller.h"

namespace dwellmix {
namespace {

using kit::Material;

/// A popup that may lie over the one from which it was opened.
kit::PopupParts SecondPopup(SceneObject& parent, std::string name, std::string titleKey, Vec2 size) {
    kit::PopupParts popup = kit::Popup(parent, std::move(name), std::move(titleKey), size);
    // Without this order the popup could end up behind the one from which it was opened.
    popup.root.sortingOrder = layer::kSecondPopup;
    return popup;
}

void Bob(SceneObject& object) {
    // Reads the object's place once, so the object must be in position before the call: a cloud
    // placed at y 70 rises to 84 and comes back, for ever. Real time keeps it moving while the
    // time scale is 0.
    tween::AnchoredMove(object, object.place.at + Vec2{0, 14}, 1.1F)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetRealTime();
}

// `BuildAccountManagers` stores this builder as `loadingPanelPrefab`. `SpawnLoadingOverlay` makes
// a fresh overlay from it and `DespawnLoadingOverlay` destroys that one.
SceneObject& BuildLoginOverlay(SceneObject& parent) {
    SceneObject& overlay = kit::Layer(parent, "LoginOverlay", layer::kLoading);
    kit::Dimmer(overlay);
    Bob(kit::Icon(overlay, "Cloud", "account_cloud", {.at = {0, 70}}).Object());
    Text& label = kit::Label(overlay, "Label", kit::Face(52), {{0, -160}, {900, 0}});
    label.Object().Add<TextAnimation>().Label = "txt_logging_in";
    return overlay;
}

void AddLoginReward(SceneObject& parent, const Placement& place, Vec2 chipSize) {
    // The gap follows the width of a chip: chips 180 wide stand 28.8 apart.
    SceneObject& row = kit::Row(parent, "Rewards", place, chipSize.x * 0.16F);
    for (const KeyValue& reward : LoginPanelController::LoginReward()) {
        // Only the energy chain gets its own picture here; a reward of any other chain is drawn as
        // gems.
        const bool isEnergy = ItemId::Parse(reward.Key).chain == Chain::Energy;
        kit::RewardChip(row, reward.Key, {.size = chipSize})
            .SetUpData(kit::Art(isEnergy ? "icon_energy" : "icon_gem"), "+" + reward.Value);
    }
}

// References to parts that the scene owns. They let `BuildAccountAlert` wire a card after it is
// built, and hold only while the card exists.
struct SaveCard {
    Toggle& toggle;
    Text& level;
    Text& gold;
    Text& gems;
};

SaveCard AddSaveCard(SceneObject& body, std::string name, std::string titleKey, std::string_view icon, float x) {
    SceneObject& card = kit::Plate(body, std::move(name), "card", {{x, 30}, {440, 400}}).Object();
    auto& toggle = card.Add<Toggle>();
    // The chosen look is a single object: the tick is a child of this plate, so the toggle shows
    // and hides both together.
    toggle.onView = kit::Plate(card, "Chosen", "card_done", Placement::Fill()).Object();
    kit::Icon(*toggle.onView, "Tick", "mark_done", {{-20, -20}, {76, 76}, anchor::TopRight});
    kit::Icon(card, "Icon", icon, {{-140, 128}, {104, 96}});
    kit::Label(card, "Title", kit::Ink(36, TextAlign::Left), {{56, 126}, {260, 0}}, std::move(titleKey));
    // Adds one row, a picture with a text beside it, and returns the empty text for
    // `AccountAlert::Spawn` to fill.
    const auto line = [&](std::string lineName, std::string_view art, float y) -> Text& {
        kit::Icon(card, "Mark", art, {{-140, y}, {68, 68}});
        return kit::Label(card, std::move(lineName), kit::Ink(34, TextAlign::Left), {{56, y}, {260, 0}});
    };
    // Must follow the member order of `SaveCard`: the last three are all `Text&`, so a swap would
    // compile and show gold as gems. The braces also fix the order in which the rows are made.
    return {toggle, line("Level", "icon_exp", 28), line("Gold", "icon_coin", -50), line("Gems", "icon_gem", -128)};
}

}  // namespace

DatabaseController& BuildAccountManagers(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Account", Placement::Fill());
    // Comes before `DatabaseController`, whose `OnCreate` looks this component up on the same
    // object and keeps it.
    root.Add<AppleSignInController>();
    auto& database = root.Add<DatabaseController>();
    database.loadingPanelPrefab = {"LoginOverlay", BuildLoginOverlay};
    database.toast = BuildToast(root);
    return database;
}

void BuildTitleLoginButton(SceneObject& screen) {
    // `HomeAccount()` is asked at the click and not here, so the title screen can be built before
    // there is an answer to it.
    kit::TextButton(screen, "LogIn", Material::Sky, "txt_log_in", {{-220, 110}, {340, 108}, anchor::BottomRight},
                    "account_glyph")
        .button.OnClick(screen, [&screen] { HomeAccount().ShowLoginPopup(screen); });
}

LoginPanelController& BuildLoginPanel(SceneObject& parent) {
    const auto popup = SecondPopup(parent, "LoginPanel", "txt_log_in", kit::kOverPopupSize);
    auto& panel = popup.root.Add<LoginPanelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &LoginPanelController::OnClickClose);

    SceneObject& picture = kit::Plate(popup.body, "Picture", "well_mint", {{-330, -8}, {440, 490}}).Object();
    Bob(kit::Icon(picture, "Cloud", "account_cloud", {.at = {0, 62}}).Object());
    kit::Twinkle(picture, {{0, 70}, {360, 280}});
    kit::Label(picture, "Caption", kit::Ink(34), {{0, -160}, {390, 0}}, "txt_login_safe");

    constexpr float kColumn = 236;
    // Shared by both buttons, which are placed 146 apart in height: at 120 high they leave 26
    // between them, and above 146 they would overlap.
    constexpr Vec2 kButton{620, 120};
    kit::Label(popup.body, "Text", kit::Note(34), {{kColumn, 150}, {600, 170}}, "txt_login_des");
    kit::TextButton(popup.body, "Facebook", Material::Sky, "txt_login_facebook", {{kColumn, -40}, kButton})
        .button.OnClick(panel, &LoginPanelController::OnClickLogIn);
    kit::TextButton(popup.body, "Apple", Material::Walnut, "txt_login_apple", {{kColumn, -186}, kButton})
        .button.OnClick(panel, &LoginPanelController::OnClickLogInApple);
    return panel;
}

// Uses the same controller class as the login panel, but connects the claim handler instead of the
// two login handlers.
LoginPanelController& BuildLoginReward(SceneObject& parent) {
    const auto popup = SecondPopup(parent, "LoginReward", "txt_login_reward", {1100, 700});
    auto& panel = popup.root.Add<LoginPanelController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &LoginPanelController::OnClickClose);

    SceneObject& picture = kit::Plate(popup.body, "Picture", "well_mint", {{-280, -8}, {400, 490}}).Object();
    kit::Icon(picture, "Guide", "guide_happy", {{0, 4}, {382, 470}, anchor::Bottom, {0.5F, 0}});

    constexpr float kColumn = 214;
    kit::Label(popup.body, "Text", kit::Note(34), {{kColumn, 186}, {520, 100}}, "txt_login_reward_des");
    AddLoginReward(popup.body, {.at = {kColumn, 10}}, {180, 216});
    kit::Twinkle(popup.body, {{kColumn, 10}, {460, 240}});
    kit::TextButton(popup.body, "Claim", Material::Leaf, "txt_claim", {{kColumn, -192}, {380, 116}})
        .button.OnClick(panel, &LoginPanelController::OnClickClaim);
    return panel;
}

LogOutController& BuildLogOutPanel(SceneObject& parent) {
    const auto popup = SecondPopup(parent, "LogOutPanel", "txt_log_out", kit::kOverPopupSize);
    auto& panel = popup.root.Add<LogOutController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &LogOutController::OnClickClose);

    SceneObject& card = kit::Plate(popup.body, "Card", "card", {{0, 66}, {860, 270}}).Object();
    kit::Icon(card, "Cloud", "account_cloud", {{-268, 4}, {270, 216}});
    kit::Label(card, "Text", kit::Note(32, TextAlign::Left), {{146, 4}, {500, 210}}, "txt_log_out_des");
    // Cancel and the close button share one handler, so only the coral button leads to
    // `OnClickLogOut`.
    kit::TextButton(popup.body, "Stay", Material::Sky, "txt_cancel", {{-200, -152}, {340, 108}})
        .button.OnClick(panel, &LogOutController::OnClickClose);
    kit::TextButton(popup.body, "LogOut", Material::Coral, "txt_log_out", {{200, -152}, {340, 108}})
        .button.OnClick(panel, &LogOutController::OnClickLogOut);
    return panel;
}

AccountAlert& BuildAccountAlert(SceneObject& parent) {
    const auto popup = SecondPopup(parent, "AccountAlert", "txt_choose_save", {1080, 820});
    auto& alert = popup.root.Add<AccountAlert>();
    alert.view = popup.view;
    popup.close.OnClick(alert, &AccountAlert::OnClickClose);

    kit::Label(popup.body, "Text", kit::Note(32), {{0, 280}, {900, 70}}, "txt_choose_save_des");
    // The cards stand 480 apart and are 440 wide, which leaves a gap of 40.
    const SaveCard local = AddSaveCard(popup.body, "Local", "txt_save_local", "icon_house", -240);
    const SaveCard cloud = AddSaveCard(popup.body, "Remote", "txt_save_cloud", "account_cloud", 240);
    // The toggle's new value is ignored: what counts is which card changed, and `OnClickToggle`
    // then sets both toggles.
    local.toggle.Changed.Connect(alert, [&alert](bool) { alert.OnClickToggle(false); });
    cloud.toggle.Changed.Connect(alert, [&alert](bool) { alert.OnClickToggle(true); });
    // The order is a contract: `OnClickContinue` reads index 1 as the choice of the cloud.
    alert.toogles = {local.toggle, cloud.toggle};
    alert.localLevel = local.level;
    alert.localGold = local.gold;
    alert.localRuby = local.gems;
    alert.remoteLevel = cloud.level;
    alert.remoteGold = cloud.gold;
    alert.remoteRuby = cloud.gems;
    // `AllowContinue` looks for the label among this button's children, and keeps the button off
    // from `OnStart` until a card is chosen.
    alert.continueBtn = kit::TextButton(popup.body, "Continue", Material::Leaf, "txt_continue", {{0, -256}, {380, 112}})
                            .button.OnClick(alert, &AccountAlert::OnClickContinue);
    return alert;
}

}  // namespace dwellmix
