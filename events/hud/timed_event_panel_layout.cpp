/*
 * Builds the timed-event popup and its confirmation, and wires both to one PanelEventController.
 * The controller is added to the popup's root first, so that each view builder can store
 * references in it and bind buttons to its methods. Texts and pictures that depend on the event's
 * state are filled in later by the controller, when it shows a view. The three views start
 * switched off, and the controller decides which one appears.
 */
#include "events/hud/timed_event_panel_layout.h"

#include "events/data/event_looks.h"
#include "events/hud/event_pieces_layout.h"
#include "foundation/widgets/kit.h"
#include "progression/rewards/rewards_layout.h"

namespace dwellmix {
namespace {

using kit::Material;

constexpr Vec2 kBannerSize{560, 360};
/// The middle of the half of a view that holds its words and its button.
constexpr float kRightHalf = 312;
// Shared by Claim, OK and Skip. Claim and OK lie on the same spot of one view, which works because
// ShowReward activates exactly one of them.
constexpr Placement kMainButton{{kRightHalf, 84}, {400, 120}, anchor::Bottom};

void AddChoice(SceneObject& row, PanelEventController& panel, int eventID) {
    const std::string number = std::to_string(eventID);
    SceneObject& card = kit::Plate(row, "Event" + number, "card", {.size = {604, 632}}).Object();
    kit::Icon(card, "Banner", {}, {{0, -202}, kBannerSize, anchor::Top}).sprite = EventBanner(eventID);
    kit::Label(card, "Name", kit::Ink(42), {{0, -420}, {540, 58}, anchor::Top}, EventNameKey(eventID));
    // The text key is put together from the ID: event 1 gets "txt_ev1_des", so a newly offered
    // event needs a key of that form.
    kit::Label(card, "About", kit::Note(26), {{0, -474}, {550, 52}, anchor::Top}, "txt_ev" + number + "_des");
    const auto go = kit::TextButton(card, "Go", Material::Leaf, "txt_go", {{0, 76}, {300, 104}, anchor::Bottom});
    // eventID is captured by value because this function has returned by the time the button is
    // tapped; panel is held by reference and must outlive the button's handler.
    go.button.OnClick(panel, [&panel, eventID] { panel.OnBtnGoCLick(eventID); });
    panel.BtnGo.emplace_back(go.root);
}

void AddSelectView(SceneObject& view, PanelEventController& panel) {
    kit::Label(view, "Hint", kit::Note(30), {{0, -38}, {1180, 44}, anchor::Top}, "txt_event_choose");
    SceneObject& row = kit::Row(view, "Choices", {.at = {0, -32}}, 24);
    // BtnGo grows in the order of this loop, so BtnGo[0] is the button for event 1 and BtnGo[1]
    // the one for event 2.
    for (const int eventID : PanelEventController::kOfferedEvents) AddChoice(row, panel, eventID);
}

void AddRewardView(SceneObject& view, PanelEventController& panel) {
    SceneObject& card = kit::Plate(view, "Result", "card", {.at = {-316, -8}, .size = {604, 660}}).Object();
    panel.rewardBanner = kit::Icon(card, "Banner", {}, {{0, -202}, kBannerSize, anchor::Top});
    const auto emblem = AddLevelEmblem(card, nullptr, {{0, 210}, {208, 208}, anchor::Bottom});
    panel.rewardEmblem = emblem.emblem;
    panel.txtLevelEvent = emblem.level;
    kit::Label(card, "Caption", kit::Ink(32), {{0, 62}, {540, 48}, anchor::Bottom}, "txt_event_level_reached");

    kit::Label(view, "Heading", kit::Ink(50), {.at = {kRightHalf, 250}, .size = {580, 72}}, "txt_event_over");
    SceneObject& prizes =
        kit::Plate(view, "Prizes", "card_gold", {.at = {kRightHalf, 10}, .size = {604, 340}}).Object();
    // ShowReward builds its cells from this template inside RewardContain, so both must be set
    // before the reward view is first filled.
    panel.pfReward = RewardCellTemplate({132, 168});
    panel.RewardContain = kit::Row(prizes, "Rewards", {}, 12);
    // Sparkle and NoReward share the prize plate; ShowReward turns one on and the other off,
    // according to whether there is a reward row.
    panel.goPrizeSparkle = prizes.AddChild("Sparkle", Placement::Fill());
    kit::Twinkle(*panel.goPrizeSparkle, {.size = {540, 270}});
    panel.goNoReward =
        kit::Label(prizes, "NoReward", kit::Note(34), Placement::Fill(Insets::All(44)), "txt_event_no_reward").Object();

    const auto claim = kit::TextButton(view, "Claim", Material::Leaf, "txt_claim", kMainButton);
    panel.BtnClaim = claim.button.OnClick(panel, &PanelEventController::OnBtnClaimClick).Object();
    const auto ok = kit::TextButton(view, "OK", Material::Sky, "txt_ok", kMainButton);
    panel.BtnOk = ok.button.OnClick(panel, &PanelEventController::OnBtnOkClick).Object();
}

void AddCooldownView(SceneObject& view, PanelEventController& panel) {
    SceneObject& card = kit::Plate(view, "Portrait", "well_mint", {.at = {-316, -8}, .size = {580, 660}}).Object();
    kit::Icon(card, "Guide", "guide_think", {.at = {0, 4}, .anchor = anchor::Bottom, .pivot = {0.5F, 0}});
    kit::Label(view, "About", kit::Note(36), {.at = {kRightHalf, 220}, .size = {560, 170}}, "txt_event_cooldown");
    // This clock and the skip price below get their values from OnTick, which works both out from
    // the remaining seconds.
    panel.txtEventCoolDown = AddClockTag(view, {.at = {kRightHalf + 10, 50}, .size = {460, 100}});
    kit::Label(view, "Offer", kit::Note(30), {.at = {kRightHalf, -140}, .size = {560, 84}}, "txt_event_skip_hint");
    const auto skip = kit::PriceButton(view, "Skip", Material::Leaf, "icon_gem", kMainButton, "txt_skip");
    skip.button.OnClick(panel, &PanelEventController::OnBtnSkipCooldownClick);
    panel.txtGemSkipCost = skip.price;
}

void AddConfirmation(SceneObject& parent, PanelEventController& panel) {
    const auto popup = kit::Popup(parent, "EventConfirm", "txt_event", {1000, 600});
    // The confirmation hangs from the same parent as the main panel, not inside it, so it is given
    // a sorting order of its own.
    popup.root.sortingOrder = layer::kSecondPopup;
    panel.PanelConfirm = popup.view;
    // Closing the popup counts as No: both only hide it, and no event is started.
    popup.close.OnClick(panel, &PanelEventController::OnBtnConfirmNoClick);

    SceneObject& card = kit::Plate(popup.body, "Card", "card", Placement::Fill({8, 16, 8, 146})).Object();
    panel.confirmEmblem = kit::Icon(card, "Emblem", {}, {{134, 3}, {200, 200}, anchor::Left});
    panel.txtPanelConfirmDes = kit::Label(card, "Question", kit::Note(36), Placement::Fill({256, 20, 36, 26}));
    kit::TextButton(popup.body, "No", Material::Coral, "txt_no", {{-180, 70}, {320, 112}, anchor::Bottom})
        .button.OnClick(panel, &PanelEventController::OnBtnConfirmNoClick);
    const auto yes =
        kit::TextButton(popup.body, "Yes", Material::Leaf, "txt_yes", {{180, 70}, {320, 112}, anchor::Bottom});
    yes.button.OnClick(panel, &PanelEventController::OnBtnConfirmYesClick);
    panel.BtnConfirmYes = yes.root;
}

}  // namespace

PanelEventController& BuildTimedEventPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "EventPanel", "txt_events", {1380, 870});
    auto& panel = popup.root.Add<PanelEventController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &PanelEventController::OnHide);

    const auto addView = [&](const char* name, void (*fill)(SceneObject&, PanelEventController&)) -> SceneObject& {
        SceneObject& view = popup.body.AddChild(name, Placement::Fill());
        fill(view, panel);
        // Hidden from the start, since SetUpData's Running case switches off only the cooldown
        // view and would leave the others as they were built.
        view.SetActive(false);
        return view;
    };
    panel.SelectEvent = addView("SelectEvent", AddSelectView);
    panel.EventReward = addView("EventReward", AddRewardView);
    panel.EventCooldown = addView("EventCooldown", AddCooldownView);
    AddConfirmation(parent, panel);
    return panel;
}

}  // namespace dwellmix
