/*
 * Two popups share one frame here: `GuideAsks` makes the window, the guide's picture and her
 * question, and hands back the empty area beside her. `BuildRateUs` and `BuildFeedback` each put
 * their controller on the popup's root before making the answer buttons, which are bound to it.
 * The rating prompt gets two alternative forms, a row of stars and a pair of shortcuts, whose
 * roots are stored in the controller.
 */
#include "progression/popups/rate_us_layout.h"

#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using kit::Material;

// The stars form puts two buttons in this one spot, so they would cover each other if both were
// shown.
constexpr Placement kButtonPlace{{0, 84}, {460, 116}, anchor::Bottom};

struct Conversation {
    kit::PopupParts popup;
    /// The room beside the guide, beneath her words.
    SceneObject& answers;
};

Conversation GuideAsks(SceneObject& parent, const char* name, const char* titleKey, const char* guide,
                       const char* questionKey) {
    const auto popup = kit::Popup(parent, name, titleKey, kit::kOverPopupSize);
    popup.root.sortingOrder = layer::kSecondPopup;
    SceneObject& card = kit::Plate(popup.body, "Card", "card", Placement::Fill({0, 10, 0, 0})).Object();
    kit::Icon(card, "Guide", guide, {{214, 10}, {400, 492}, anchor::BottomLeft, {0.5F, 0}});
    // The guide is 400 wide and centred on x = 214, so she spans 14 to 414. The inset of 410
    // starts the answers about where she ends; move the two together.
    SceneObject& side = card.AddChild("Answers", Placement::Fill({410, 0, 20, 10}));
    TextStyle question = kit::Ink(38);
    question.wrap = true;
    kit::Label(side, "Question", question, {{0, -100}, {700, 150}, anchor::Top}, questionKey);
    return {popup, side};
}

void AddStars(SceneObject& form, RateUsController& panel) {
    SceneObject& row = kit::Row(form, "Stars", {.at = {0, 4}}, 4);
    // Stars count from 1 but are stored from index 0: star 3 lights `stars[2]`. The click handler
    // copies `star`, because the loop variable is gone by then.
    for (int star = 1; star <= RateUsController::kAllStars; ++star) {
        SceneObject& socket = kit::Icon(row, fmt::format("Star{}", star), "rate_socket").Object();
        panel.stars.emplace_back(kit::Icon(socket, "Lit", "rate_star").Object());
        kit::Clickable(socket).OnClick(panel, [&panel, star] { panel.OnClickStar(star); });
    }
    // Both buttons run the same handler, which is not told which of them was pressed.
    const auto onward = [&](const char* name, Material material, const char* key) -> SceneObject& {
        return kit::TextButton(form, name, material, key, kButtonPlace)
            .button.OnClick(panel, &RateUsController::OnClickContinue)
            .Object();
    };
    panel.continueBtn = onward("Continue", Material::Leaf, "txt_rate_us");
    panel.continueFeedBackBtn = onward("ContinueFeedback", Material::Sky, "txt_continue");
}

void AddShortcuts(SceneObject& form, RateUsController& panel) {
    // One handler stands for every rating from 1 to 4. The empty key leaves the label to
    // `SetText`, as digits need no translation.
    const auto few = kit::TextButton(form, "FewStars", Material::Sky, {}, {.at = {-160, -60}}, "rate_star");
    few.label.SetText("1-4");
    few.button.OnClick(panel, &RateUsController::OnClick4Stars);
    const auto all = kit::TextButton(form, "AllStars", Material::Leaf, {}, {.at = {160, -60}}, "rate_star");
    all.label.SetText("5");
    all.button.OnClick(panel, &RateUsController::OnClick5Stars);
}

}  // namespace

SceneObject& BuildRateUs(SceneObject& parent) {
    // `answers` is a reference member, so children can be added to it although the binding is
    // const.
    const auto [popup, answers] = GuideAsks(parent, "RateUs", "txt_rate_us", "guide_wave", "txt_rate_us_des");
    auto& panel = popup.root.Add<RateUsController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &RateUsController::OnClickClose);
    panel.Type1 = answers.AddChild("Type1", Placement::Fill());
    AddStars(*panel.Type1, panel);
    panel.Type2 = answers.AddChild("Type2", Placement::Fill());
    AddShortcuts(*panel.Type2, panel);
    return popup.root;
}

SceneObject& BuildFeedback(SceneObject& parent) {
    const auto [popup, answers] = GuideAsks(parent, "Feedback", "txt_feedback", "guide_think", "txt_feedback_des");
    auto& panel = popup.root.Add<FeedbackController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &FeedbackController::OnClickClose);
    kit::Icon(answers, "Letter", "icon_mail", {.at = {0, -4}, .size = {190, 190}});
    kit::TextButton(answers, "Send", Material::Leaf, "txt_feedback_send", kButtonPlace)
        .button.OnClick(panel, &FeedbackController::OnClickSendEmail);
    return popup.root;
}

}  // namespace dwellmix
