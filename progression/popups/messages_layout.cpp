/*
 * Builds the toast and the information popup and hands each controller its widgets. The toast's
 * two animation states are made here too, under the names that InGameNotification plays.
 */
#include "progression/popups/messages_layout.h"

#include "foundation/widgets/kit.h"
#include "platform/scene/animator.h"

namespace dwellmix {

InGameNotification& BuildToast(SceneObject& parent) {
    using enum Clip::Property;
    // Equals the delay after which the toast disables itself when leaving; a longer clip would be
    // cut off before its end.
    constexpr float kSeconds = 0.3F;
    constexpr float kTravel = 120;

    SceneObject& root = kit::Layer(parent, "Toast", layer::kToast);
    SceneObject& plate = kit::Plate(root, "Plate", "bar", {{0, -92}, {1060, 124}, anchor::Top}).Object();
    kit::Icon(plate, "Guide", "guide_face", {{60, 2}, {144, 144}, anchor::Left});
    TextStyle letters = kit::Ink(32);
    letters.wrap = true;

    auto& toast = root.Add<InGameNotification>();
    // The guide's face is centred at 60 and 144 wide, so it reaches 132, and the text starts 12 to
    // the right of it.
    toast.txtNotification = kit::Label(plate, "Message", letters, Placement::Fill({144, 14, 36, 18}));
    toast.ani =
        root.Add<Animator>()
            .AddState(InGameNotification::kOn, {kSeconds,
                                                {{"", Y, {{0, kTravel}, {kSeconds, 0, Ease::OutBack}}},
                                                 {"", Alpha, {{0, 0.1F}, {kSeconds / 2, 1}}}}})
            .AddState(InGameNotification::kOff,
                      {kSeconds,
                       {{"", Y, {{0, 0}, {kSeconds, kTravel, Ease::InQuad}}}, {"", Alpha, {{0, 1}, {kSeconds, 0}}}}});
    // Starts hidden; InGameNotification::OnShow activates the object before it plays the entry.
    root.SetActive(false);
    return toast;
}

PanelInfomationController& BuildInformationPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "InformationPanel", "txt_information", {1000, 600});
    // It may answer what was asked in any other popup.
    popup.root.sortingOrder = layer::kSecondPopup + 1;
    auto& panel = popup.root.Add<PanelInfomationController>();
    panel.view = popup.view;
    popup.close.OnClick(panel, &PanelInfomationController::OnHide);

    // The inset of 146 at the bottom leaves room for the OK button, whose top edge is at 70 + 56 =
    // 126.
    SceneObject& card = kit::Plate(popup.body, "Card", "card", Placement::Fill({8, 16, 8, 146})).Object();
    kit::Icon(card, "Guide", "guide_face", {{134, 3}, {200, 200}, anchor::Left});
    panel.txtDes = kit::Label(card, "Message", kit::Note(36), Placement::Fill({256, 20, 36, 26}));
    kit::TextButton(popup.body, "OK", kit::Material::Leaf, "txt_ok", {{0, 70}, {320, 112}, anchor::Bottom})
        .button.OnClick(panel, &PanelInfomationController::OnHide);
    return panel;
}

}  // namespace dwellmix
