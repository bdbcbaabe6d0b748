/*
 * Builds the button that sits on a piece of furniture and the popup that it opens, and wires the
 * parts into the fields and handlers of their controllers. The button's controller holds the popup
 * as a template, so building a button does not build its popup. What the widgets show is filled in
 * later by the controllers, and the cells come from the same templates as those of the task rows.
 */
#include "progression/tasks/design_panel_layout.h"

#include "foundation/widgets/kit.h"
#include "progression/rewards/rewards_layout.h"
#include "progression/tasks/design_panel_controller.h"
#include "progression/tasks/task_card_layout.h"

namespace dwellmix {
namespace {

// The caption is 40 narrower than the section: one 556 wide gets a caption of 516.
SceneObject& AddSection(SceneObject& parent, const char* name, const char* captionKey, const Placement& place) {
    SceneObject& card = kit::Plate(parent, name, "card", place).Object();
    kit::Label(card, "Caption", kit::Note(28), {{0, -32}, {place.size.x - 40, 40}, anchor::Top}, captionKey);
    return card;
}

SceneObject& BuildDesignPanel(SceneObject& parent) {
    const auto popup = kit::Popup(parent, "DesignPanel", {}, {1120, 780});
    auto& panel = popup.root.Add<DesignPanelController>();
    panel.view = popup.view;
    panel.txtFurnitureName = popup.title;
    // ShowFurnitureTask switches goType1 on. This popup has a single kind of content, so that part
    // is the whole body.
    panel.goType1 = popup.body;
    panel.pfItem = RequirementCellTemplate({140, 140});
    panel.pfItemReward = RewardCellTemplate({116, 136});
    popup.close.OnClick(panel, &DesignPanelController::OnHide);

    SceneObject& well =
        kit::Plate(popup.body, "Furniture", "well_mint", {{222, -244}, {420, 456}, anchor::TopLeft}).Object();
    kit::Icon(well, "Glow", "glow", {.size = {400, 400}});
    panel.FurnitureIcon = kit::Icon(well, "Icon", {}, {.size = {330, 330}});
    kit::Twinkle(well, {.size = {340, 360}});

    SceneObject& needs =
        AddSection(popup.body, "Needs", "txt_task_needs", {{-290, -130}, {556, 232}, anchor::TopRight});
    panel.Content = kit::Row(needs, "Cells", {.at = {0, -16}}, 24);
    SceneObject& rewards =
        AddSection(popup.body, "Rewards", "txt_rewards", {{-290, -366}, {556, 220}, anchor::TopRight});
    panel.RewardContent = kit::Row(rewards, "Cells", {.at = {0, -16}}, 24);

    // Finish and Go share one place. ShowFurnitureTask shows Go only for a task that is not ready,
    // and Finish only for one that is, so they never overlap.
    const Placement action{{0, 74}, {400, 120}, anchor::Bottom};
    const auto finish = kit::TextButton(popup.body, "Finish", kit::Material::Leaf, "txt_finish", action);
    finish.button.OnClick(panel, &DesignPanelController::OnBtnFinishClick);
    panel.BtnFinish = finish.root;
    const auto go = kit::TextButton(popup.body, "Go", kit::Material::Sky, "txt_go", action);
    go.button.OnClick(panel, &DesignPanelController::OnBtnGoClick);
    panel.BtnGo = go.root;
    return popup.root;
}

SceneObject& BuildDesignButton(SceneObject& parent) {
    SceneObject& root = parent.AddChild("DesignButton", {.size = {144, 144}});
    auto& design = root.Add<DesignButtonController>();
    design.designPanel = {"DesignPanel", BuildDesignPanel};
    SceneObject& face = kit::Icon(root, "Face", "design_button").Object();
    kit::Icon(face, "Icon", "icon_design", {.at = {0, 3}, .size = {84, 84}});
    // TaskPanelController::DisplayDesignBtn switches the mark on or off for the task that the
    // button stands for.
    design.readyMark = kit::Icon(face, "Ready", "mark_done", {.at = {46, 44}, .size = {58, 58}}).Object();
    kit::Pulse(face);
    kit::Clickable(root).OnClick(design, &DesignButtonController::OnClickDesignBtn);
    return root;
}

}  // namespace

Template DesignButtonTemplate() {
    return {"DesignButton", BuildDesignButton};
}

}  // namespace dwellmix
